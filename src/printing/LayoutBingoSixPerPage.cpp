// 75-ball cards, six to a portrait page, drawn in the same coordinates on any paper.
#include "games/LgnImpCarte.h"
#include "printing/CardLayouts.h"
#include "printing/LayoutPortraitSlots.h"
#include "printing/PrintSettings.h"

namespace {

// The cards, 81.5 mm wide, leave margins of 16.3 mm and 17.1 mm and 13.6 mm between
// them: whichever side a card's code takes, turned upright where every printer inks, the
// other card of its row keeps a side for its own.
constexpr double kBingoSixSlots[6][2] = {{3.3, -24},   {98.4, -24}, {3.3, 67.5},
                                         {98.4, 67.5}, {3.3, 159},  {98.4, 159}};
constexpr double kBingoSixColumns[5][2] = {{15, 28.5}, {31, 44.5}, {47, 60.5}, {63, 76.5}, {79, 92.5}};
constexpr double kBingoSixRows[5][2] = {{51, 63.5}, {65.5, 78}, {80, 92.5}, {94.5, 107}, {109, 121.5}};

// The maker's line across the page under the last slot reached.
void drawPageFooter(platform::PageCanvas& canvas, const CardLayoutContext& context, int cardsOnPage) {
  const double y = kBingoSixSlots[cardsOnPage == 6 ? 5 : cardsOnPage][1];
  canvas.setFontSize(12);
  canvas.textRect(printing::cardlayout::rectMm(18, 193, y + 124, y + 131), context.siteText);
}

} // namespace

namespace printing {

void layoutBingoSixPerPage(platform::PageDocument& doc, const QStringList& Lst,
                           const CardLayoutContext& context, CardBarCode& barCode) {
  const PrintSettings settings = PrintSettings::readStoringSize();
  const QString letters = QStringLiteral("BINGO");
  printing::cardlayout::layoutPortraitSlots(
      doc, int(Lst.size()), 6, context,
      [&](platform::PageCanvas& canvas, int i, int slot) {
        const LgnImpCarte card = printing::cardlayout::cardAt(Lst, i, 25);
        const double x = kBingoSixSlots[slot][0], y = kBingoSixSlots[slot][1];

        printing::cardlayout::startCard(canvas, settings);
        const QRect frame = printing::cardlayout::rectMm(x + 13, x + 94.5, y + 33.5, y + 123);
        canvas.rectangle(frame);
        canvas.setFont(QStringLiteral("Arial"), 22, true);
        for (int c = 0; c < 5; ++c) {
          const QRect header = printing::cardlayout::rectMm(x + kBingoSixColumns[c][0],
                                                            x + kBingoSixColumns[c][1], y + 36.5, y + 49.5);
          canvas.rectangle(header);
          canvas.textRect(header, letters.mid(c, 1));
        }
        if (context.barCodes) barCode.draw(canvas, frame, card.number());

        for (int c = 0; c < 5; ++c)
          for (int r = 0; r < 5; ++r) {
            const QRect cell =
                printing::cardlayout::rectMm(x + kBingoSixColumns[c][0], x + kBingoSixColumns[c][1],
                                             y + kBingoSixRows[r][0], y + kBingoSixRows[r][1]);
            canvas.rectangle(cell);
            if (card.cell(r, c, 5) == QLatin1String("ZZ")) {
              canvas.setFontSize(12);
              canvas.textRect(printing::cardlayout::rectMm(x + 47.5, x + 60.5, y + 81, y + 86),
                              QStringLiteral("FREE"));
            } else {
              canvas.setFontSize(settings.numberSize);
              canvas.textRect(cell, card.cell(r, c, 5));
            }
          }
        // Once per card, after the cells so that the centre cell does not cover the number.
        canvas.setFontSize(10);
        canvas.textRect(printing::cardlayout::rectMm(x + 48.5, x + 58.5, y + 86, y + 93.5), card.number());
        // The line under a card runs into the frame of a card below it, which would hide half
        // of it: only a card with none below carries it.
        const bool cardBelow = slot < 4 && i + 2 < Lst.size();
        if (!cardBelow)
          canvas.textRect(printing::cardlayout::rectMm(x + 16, x + 91, y + 122, y + 129), context.siteText);
      },
      [&](platform::PageCanvas& canvas, int cardsOnPage) { drawPageFooter(canvas, context, cardsOnPage); });
}

} // namespace printing
