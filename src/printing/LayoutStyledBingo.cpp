// 75-ball cards four to a portrait page in a predefined style.
#include "games/LgnImpCarte.h"
#include "printing/CardLayouts.h"
#include "printing/CardStyles.h"
#include "printing/LayoutPortraitSlots.h"
#include "printing/PrintSettings.h"
#include "printing/StyleFonts.h"

using platform::mm;
using printing::cardlayout::rectMm;

namespace {

// The slots are 101 mm apart across and 123 mm apart down. Each frame spans `y + 24` to `y + 135`,
// so the lower cards end at 258 mm.
constexpr double kStyledBingoSlots[4][2] = {{0, 0}, {101, 0}, {0, 123}, {101, 123}};
// These six edges bound five columns, each 16.5 mm wide; column `c` runs from edge `c` to edge `c
// + 1`.
constexpr double kStyledBingoColumns[6] = {12, 28.5, 45, 61.5, 78, 94.5};
// These six edges bound five rows, each 15 mm high.
constexpr double kStyledBingoRows[6] = {60, 75, 90, 105, 120, 135};

void drawFrameAndHeaders(platform::PageCanvas& canvas, const CardStyle& style, const PrintSettings& settings,
                         double x, double y) {
  // The frame and headers are drawn in the stored line colour. The pen and font stay changed, so
  // the caller resets them afterwards.
  canvas.setPenColour(settings.lineColour);
  canvas.setPenWidth(mm(0.5));
  // The bold setting is used when it has a value; otherwise the canvas keeps its current bold.
  canvas.setFont(QStringLiteral("Arial"), 22, settings.bold.value_or(canvas.style().font.bold));
  canvas.setBrush(style.Ccl);
  canvas.rectangle(rectMm(x + 12, x + 94.5, y + 24, y + 135));
  const QString letters = QStringLiteral("BINGO");
  for (int c = 0; c < 5; ++c) {
    const QRect header = rectMm(x + kStyledBingoColumns[c], x + kStyledBingoColumns[c + 1], y + 24, y + 39);
    canvas.rectangle(header);
    canvas.textRect(header, letters.mid(c, 1));
  }
}

} // namespace

namespace printing {

void layoutStyledBingo(platform::PageDocument& doc, const QStringList& Lst, const CardStyle& style,
                       const CardLayoutContext& context, CardBarCode& barCode) {
  printing::registerStyleFont(context.fontFolder, style.NmFicPl, style.NmPl);
  // When the stored number size is not valid, "26" is written back to the settings.
  const PrintSettings settings = PrintSettings::readStoringSize();
  printing::cardlayout::layoutPortraitSlots(
      doc, int(Lst.size()), 4, context, [&](platform::PageCanvas& canvas, int i, int slot) {
        const LgnImpCarte card = printing::cardlayout::cardAt(Lst, i, 25);
        const double x = kStyledBingoSlots[slot][0], y = kStyledBingoSlots[slot][1];
        // This is the same rectangle as the frame that `drawFrameAndHeaders` draws, and the code
        // is placed relative to it.
        const QRect frame = rectMm(x + 12, x + 94.5, y + 24, y + 135);

        canvas.setFontColour(Qt::black);
        drawFrameAndHeaders(canvas, style, settings, x, y);
        canvas.setPenColour(style.Fcl);
        canvas.setFont(style.NmPl, 8, false);
        canvas.setBrush(style.Ccl);
        if (context.barCodes) barCode.draw(canvas, frame, card.number());

        const QRect numberBox = rectMm(x + 13.5, x + 28, y + 40.5, y + 45);
        canvas.rectangle(numberBox);
        canvas.textRect(numberBox, card.number());
        // The `InfA` box (42 to 58 mm) overlaps the `InfB` box (53 to 58 mm) below it.
        canvas.textRect(rectMm(x + 10, x + 101, y + 42, y + 58), card.InfA);
        canvas.textRect(rectMm(x + 10, x + 101, y + 53, y + 58), card.InfB);

        for (int c = 0; c < 5; ++c)
          for (int r = 0; r < 5; ++r) {
            const QRect cell = rectMm(x + kStyledBingoColumns[c], x + kStyledBingoColumns[c + 1],
                                      y + kStyledBingoRows[r], y + kStyledBingoRows[r + 1]);
            canvas.rectangle(cell);
            // "ZZ" marks the free cell. Its label is placed inside the centre cell, which spans 45
            // to 61.5 mm across and 90 to 105 mm down.
            if (card.cell(r, c, 5) == QLatin1String("ZZ")) {
              canvas.setFontSize(14);
              canvas.textRect(rectMm(x + 46, x + 60.5, y + 93, y + 98), QStringLiteral("FREE"));
            } else {
              canvas.setFontSize(settings.numberSize);
              canvas.textRect(cell, card.cell(r, c, 5));
            }
          }
        // After the cells, so that the filled centre cell does not cover it.
        canvas.setFontSize(8);
        // The card number is printed at 99 to 104 mm, under "FREE" and still inside the centre
        // cell.
        canvas.textRect(rectMm(x + 46, x + 60.5, y + 99, y + 104), card.number());
      });
}

} // namespace printing
