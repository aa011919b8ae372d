#include "PrintedCodes.h"

#include "XSession.h"

#include <QDir>

#include <algorithm>

namespace e2e {

namespace {

bool dark(const QImage& page, int x, int y) { return qGray(page.pixel(x, y)) < 128; }

// The longest run of dark pixels in a column, as [top, bottom].
std::pair<int, int> longestRun(const QImage& page, int x) {
  std::pair<int, int> best{0, -1};
  int start = -1;
  for (int y = 0; y <= page.height(); ++y) {
    const bool ink = y < page.height() && dark(page, x, y);
    if (ink && start < 0) start = y;
    if (!ink && start >= 0) {
      if (y - 1 - start > best.second - best.first) best = {start, y - 1};
      start = -1;
    }
  }
  return best;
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

QList<QRect> barCodeRectangles(const QImage& page) {
  // A bar is a dark run at least a fifth of an inch tall and a few pixels wide at most; a code
  // is some thirty of them with narrow gaps. Card frames and grid lines stand alone.
  constexpr int kMinBar = 30, kMaxGap = 8, kMinBars = 20;
  QList<QRect> codes;
  QList<std::pair<int, std::pair<int, int>>> cluster; // column, run
  int barStarts = 0, lastColumn = -100;
  bool inBar = false;
  const auto flush = [&] {
    if (barStarts >= kMinBars) {
      std::vector<int> tops, bottoms;
      for (const auto& [x, run] : cluster) {
        tops.push_back(run.first);
        bottoms.push_back(run.second);
      }
      std::sort(tops.begin(), tops.end());
      std::sort(bottoms.begin(), bottoms.end());
      codes.append(QRect(QPoint(cluster.front().first, tops[tops.size() / 2]),
                         QPoint(cluster.back().first, bottoms[bottoms.size() / 2])));
    }
    cluster.clear();
    barStarts = 0;
  };
  for (int x = 0; x < page.width(); ++x) {
    const auto run = longestRun(page, x);
    const bool bar = run.second - run.first + 1 >= kMinBar &&
                     (cluster.isEmpty() || std::abs(run.first - cluster.back().second.first) < kMinBar);
    if (!bar) {
      inBar = false;
      continue;
    }
    if (x - lastColumn > kMaxGap) flush();
    if (!inBar) ++barStarts;
    inBar = true;
    cluster.append({x, run});
    lastColumn = x;
  }
  flush();
  return codes;
}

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

} // namespace e2e
