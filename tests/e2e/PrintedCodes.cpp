#include "PrintedCodes.h"

#include "XSession.h"

#include <QDir>
#include <QTransform>

#include <algorithm>

namespace e2e {

namespace {

bool dark(const QImage& page, int x, int y) { return qGray(page.pixel(x, y)) < 128; }

struct Run {
  int x, top, bottom;
};

// Every vertical run of dark pixels at least `minimum` tall, column by column.
std::vector<Run> longRuns(const QImage& page, int minimum) {
  std::vector<Run> runs;
  for (int x = 0; x < page.width(); ++x) {
    int start = -1;
    for (int y = 0; y <= page.height(); ++y) {
      const bool ink = y < page.height() && dark(page, x, y);
      if (ink && start < 0) start = y;
      if (!ink && start >= 0) {
        if (y - start >= minimum) runs.push_back({x, start, y - 1});
        start = -1;
      }
    }
  }
  return runs;
}

// The rectangles of the bar codes' bars on a page: clusters of long thin dark runs.
QList<QRect> barCodeRectangles(const QImage& page) {
  // A bar is a dark run at least a fifth of an inch tall; a code is some thirty of them sharing
  // their top, with narrow gaps (wider where other ink cuts a bar). Card frames, grid lines and
  // the digits of the numbers stand too far apart to pass for one.
  constexpr int kMinBar = 30, kMaxGap = 12, kMinBars = 15, kSameTop = 4;
  std::vector<Run> runs = longRuns(page, kMinBar);
  std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.top < b.top; });
  QList<QRect> codes;
  for (std::size_t first = 0; first < runs.size();) {
    std::size_t end = first;
    while (end < runs.size() && runs[end].top - runs[first].top <= kSameTop)
      ++end;
    std::vector<Run> row(runs.begin() + first, runs.begin() + end);
    first = end;
    std::sort(row.begin(), row.end(), [](const Run& a, const Run& b) { return a.x < b.x; });
    for (std::size_t start = 0; start < row.size();) {
      std::size_t stop = start + 1;
      int bars = 1;
      while (stop < row.size() && row[stop].x - row[stop - 1].x <= kMaxGap) {
        bars += row[stop].x - row[stop - 1].x > 1 ? 1 : 0;
        ++stop;
      }
      if (bars >= kMinBars) {
        std::vector<int> bottoms;
        for (std::size_t i = start; i < stop; ++i)
          bottoms.push_back(row[i].bottom);
        std::sort(bottoms.begin(), bottoms.end());
        codes.append(QRect(QPoint(row[start].x, row[start].top),
                           QPoint(row[stop - 1].x, bottoms[bottoms.size() / 2])));
      }
      start = stop;
    }
  }
  return codes;
}

// Columns inside a bar code's rectangle that are neither a whole bar nor a whole gap: the mark
// of other ink (a text line, another card) printed across the code.
int foreignInkColumns(const QImage& page, const QRect& code) {
  int mixed = 0;
  const int top = code.top() + 2, bottom = code.bottom() - 2;
  for (int x = code.left(); x <= code.right(); ++x) {
    int ink = 0;
    for (int y = top; y <= bottom; ++y)
      ink += dark(page, x, y) ? 1 : 0;
    const int height = bottom - top + 1;
    if (ink > height / 10 && ink < height * 9 / 10) ++mixed;
  }
  return mixed;
}

} // namespace

PrintedPages readPdf(const XSession& session, const QString& pdfPath) {
  PrintedPages printed;
  const QString prefix = pdfPath + QStringLiteral("-page");
  session.run(QStringLiteral("pdftoppm"),
              {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"), QStringLiteral("-png"),
               pdfPath, prefix},
              60000);
  const QFileInfo pdf(pdfPath);
  const QStringList pages =
      QDir(pdf.absolutePath())
          .entryList({pdf.fileName() + QStringLiteral("-page*.png")}, QDir::Files, QDir::Name);
  for (const QString& page : pages) {
    const QString path = pdf.absolutePath() + QLatin1Char('/') + page;
    printed.pages.append(QImage(path).convertToFormat(QImage::Format_RGB32));
    const QString codes = QString::fromLatin1(session.run(
        QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"),
                                    QStringLiteral("-Sdisable"), QStringLiteral("-Sean13.enable"), path}));
    for (const QString& code : codes.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
      printed.codes.append(code.trimmed());
  }
  printed.codes.sort();
  return printed;
}

std::vector<std::string> dataDigits(const QStringList& codes) {
  std::vector<std::string> digits;
  for (const QString& code : codes)
    digits.push_back(code.left(12).toStdString());
  return digits;
}

CodeInk inkAcrossCodes(const PrintedPages& printed) {
  CodeInk ink;
  for (int page = 0; page < printed.pages.size(); ++page) {
    // Codes printed upright, and codes turned a quarter to run beside a card.
    const QImage views[] = {printed.pages[page], printed.pages[page].transformed(QTransform().rotate(90))};
    for (int turned = 0; turned < 2; ++turned)
      for (const QRect& code : barCodeRectangles(views[turned])) {
        ++ink.codes;
        if (foreignInkColumns(views[turned], code) > 0)
          ink.crossed.append(QStringLiteral("page %1%2 at %3,%4")
                                 .arg(page + 1)
                                 .arg(turned ? QStringLiteral(" turned") : QString())
                                 .arg(code.x())
                                 .arg(code.y()));
      }
  }
  return ink;
}

} // namespace e2e
