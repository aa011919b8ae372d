/*
 * Prints text lists. `listRows` turns the input into the rows to print, and `layoutList` writes
 * each row as a tabbed line under a boxed heading, starting a new page with the same heading when
 * the line position passes `kPageEnd`. The units are 0.01 mm: the heading box ends at 22 mm, which
 * is 2200, and `kTabWidth` 1100 gives the 11 mm tab stops.
 */
#include "printing/ListLayout.h"

using platform::mm;

namespace {

const QRect kEntete = QRect(mm(20), mm(10), mm(170), mm(12));
constexpr int kDetailsTop = 2210; // the heading box's bottom plus 0.10 mm
constexpr int kTabWidth = 1100, kTabOrigin = 20000, kRowsLeft = 2500, kPageEnd = 25500;

void drawHeading(platform::PageCanvas& canvas, const QString& text) {
  canvas.rectangle(kEntete);
  canvas.textRect(kEntete, text);
}

} // namespace

QStringList listRows(const QStringList& Lst, const QString& CdImp) {
  if (CdImp != QLatin1String("Result")) return Lst;
  QStringList rows;
  // Only complete groups of eight make rows. For example, 19 items give 2 rows and the last 3
  // items are not printed.
  for (qsizetype r = 0; r + 8 <= Lst.size(); r += 8)
    rows << Lst.mid(r, 8).join(u'\t');
  return rows;
}

void layoutList(platform::PageDocument& doc, const QStringList& Lst, const QString& CdImp,
                const QString& InfComp) {
  const QStringList rows = listRows(Lst, CdImp);
  doc.clear();
  doc.printer().setOrientation(platform::Orientation::Portrait);
  doc.setOrientation(platform::Orientation::Portrait);
  doc.beginDoc();
  platform::PageCanvas& canvas = doc.canvas();
  const int h = canvas.textHeight(QStringLiteral("W"));
  const int step = h + 2, firstRow = kDetailsTop + h + 2;
  drawHeading(canvas, InfComp);
  int y = firstRow;
  for (const QString& row : rows) {
    canvas.tabbedText(kRowsLeft, y, row, kTabWidth, kTabOrigin);
    y += step;
    // The check comes after advancing, so the row that crosses the limit is printed first and the
    // next row starts on a new page.
    if (y > kPageEnd) {
      doc.newPage();
      y = firstRow;
      drawHeading(canvas, InfComp);
    }
  }
  doc.endDoc();
}

void RotateText(platform::PageCanvas& canvas, const QString& Text, const QString& Style, double Size,
                int Angle, int x, int y) {
  canvas.setFont(Style, Size, canvas.style().font.bold);
  // The font is set even when the text is empty.
  if (!Text.isEmpty()) canvas.rotatedText(x, y, Text, Angle);
}
