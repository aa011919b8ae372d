// 90-ball cards three to a page in a predefined style.
#include "games/LgnImpCarte.h"
#include "printing/CardLayouts.h"
#include "printing/CardStyles.h"
#include "printing/StyleFonts.h"

using platform::mm;
using printing::cardlayout::rectMm;

namespace {

// The slot tops are 88 mm apart. Each frame spans `y + 10` to `y + 96`, so the third one ends at
// 272 mm.
constexpr double kStyledSlots[3] = {0, 88, 176};
// Each row of cells is 21 mm high, with 8 mm between rows.
constexpr double kStyledRows[3][2] = {{13.5, 34.5}, {42.5, 63.5}, {71.5, 92.5}};
// The small copy's box covers the bottom 5.5 mm of each row of cells.
constexpr double kSmallRows[3][2] = {{29, 34.5}, {58, 63.5}, {87, 92.5}};

// The size of a cell's large number over its small copy: tall faces are set smaller, so that
// the number stands on a line 1 mm into the copy's box and never runs into the copy.
double largeNumberPoints(platform::PageCanvas& canvas, const CardStyle& style) {
  // A single-element style draws no small copy, so its large size is never reduced.
  if (style.NbElt == 1) return style.PlTG;
  const double kept = canvas.style().font.points;
  // The room runs from the cell top at 13.5 mm to 1 mm below the copy's top at 29 mm, which is
  // 16.5 mm. `Rectif1` is subtracted because the large number is pushed down by that amount.
  const int room = platform::mm(kSmallRows[0][0] - kStyledRows[0][0] + 1) - style.Rectif1;
  canvas.setFontSize(style.PlTG);
  // The size drops one point at a time and stops at 6 pt, even when the ascent still exceeds the
  // room.
  while (canvas.style().font.points > 6 && canvas.textAscent() > room)
    canvas.setFontSize(canvas.style().font.points - 1);
  const double points = canvas.style().font.points;
  // The font size is restored so that the caller's canvas is left as it was.
  canvas.setFontSize(kept);
  return points;
}

void drawCells(platform::PageCanvas& canvas, const LgnImpCarte& card, const CardStyle& style, double large,
               double y) {
  // Column `c` starts at 13.7 + 20.7c mm and is 19 mm wide, so column 8 spans 179.3 to 198.3 mm.
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 3; ++r) {
      const QRect cell =
          rectMm(13.7 + 20.7 * c, 13.7 + 20.7 * c + 19, y + kStyledRows[r][0], y + kStyledRows[r][1]);
      const QString& value = card.cell(r, c, 3);
      canvas.setBrush(Qt::white);
      canvas.rectangle(cell);
      // A cell holding "00" is painted over in the style's `Mcl` colour and gets no number.
      if (value == QLatin1String("00")) {
        canvas.setBrush(style.Mcl);
        canvas.rectangle(cell);
        continue;
      }
      canvas.setFontSize(large);
      if (style.NbElt == 1) {
        canvas.textRect(cell, value);
        continue;
      }
      printing::cardlayout::textTopCentred(canvas, cell.adjusted(0, style.Rectif1, 0, 0), value);
      canvas.setFontSize(style.PlBS);
      // The small copy sits in a 7 mm box at the cell's right, for example 24.7 to 31.7 mm in
      // column 0.
      canvas.textRect(rectMm(24.7 + 20.7 * c, 31.7 + 20.7 * c, y + kSmallRows[r][0], y + kSmallRows[r][1]),
                      value);
    }
}

} // namespace

namespace printing {

void layoutStyled(platform::PageDocument& doc, const QStringList& Lst, const CardStyle& style,
                  const CardLayoutContext& context, CardBarCode& barCode) {
  printing::registerStyleFont(context.fontFolder, style.NmFicPl, style.NmPl);
  doc.beginDocOnA4();
  printing::cardlayout::DocumentGuard guard{doc};
  const int pages = printing::cardlayout::pageCount(int(Lst.size()), 3);
  platform::PageCanvas& canvas = doc.canvas();
  canvas.setFont(style.NmPl, style.PlTG, false);
  // The size is computed once per document, after the style's font has been set on the canvas.
  const double large = largeNumberPoints(canvas, style);

  for (int i = 0; i < Lst.size(); ++i) {
    const int slot = i % 3;
    if (i > 0 && slot == 0) doc.newPage();
    printing::cardlayout::reportProgress(context, i / 3 + 1, pages, i / 3 + 1, pages);
    const LgnImpCarte card = printing::cardlayout::cardAt(Lst, i, 27);
    const double y = kStyledSlots[slot];

    canvas.setFontColour(Qt::black);
    canvas.setPenColour(style.Fcl);
    canvas.setPenWidth(mm(0.6));
    canvas.setFont(style.NmPl, style.PlTG, false);
    canvas.setBrush(style.Ccl);
    const QRect frame = rectMm(12, 200, y + 10, y + 96);
    canvas.rectangle(frame);
    if (context.barCodes) barCode.draw(canvas, frame, card.number());

    canvas.setFontSize(style.PlNum);
    canvas.setBrush(Qt::white);
    canvas.setPenWidth(mm(0.5));
    for (const QRect& box : {rectMm(20, 32.7, y + 35.5, y + 41.5), rectMm(179.3, 192, y + 64.5, y + 70.5)}) {
      canvas.rectangle(box);
      canvas.textRect(box, card.number());
    }
    canvas.setFontSize(style.PlTxtPub);
    const QRect site = rectMm(132.3, 177.6, y + 64.5, y + 70.5);
    canvas.textRect(site, context.siteText);
    // The lower text's box overlaps the address's: its text ends 1 mm short of the address.
    const int siteLeft = site.center().x() - std::min(canvas.textWidth(context.siteText), site.width()) / 2;
    canvas.setFontSize(style.PlTxtPers);
    canvas.textRect(rectMm(34.4, 198.3, y + 35.5, y + 41.5), card.InfA);
    const QRect lower = rectMm(13.7, 137.9, y + 64.5, y + 70.5);
    // This is twice the distance from the lower box's centre to 1 mm left of the address. A text
    // of that width, centred in the box, ends exactly there.
    const int clearOfSite = 2 * (siteLeft - mm(1) - (lower.left() + lower.width() / 2));
    // Without an address, the lower text may use the whole box width.
    canvas.textRect(lower, card.InfB, context.siteText.isEmpty() ? lower.width() : clearOfSite);
    drawCells(canvas, card, style, large, y);
  }
}

} // namespace printing
