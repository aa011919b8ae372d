/*
 * Draws one card of a card element onto a page canvas, and reads an element's colours and fonts
 * for it. `elementLook` turns the element's texts into an ElementLook once. `drawCard` then draws,
 * in this order, the frame, the top and bottom text lines with the card number, an optional bar
 * code, the overlap warning, the coupon, the cells through `drawCells`, and the element's marker.
 * Pen, brush and font are shared canvas state: each step sets what it needs, and several steps
 * restore the number font or cell style afterwards, so the order of steps matters. `drawCard` can
 * also write text mode "1" into the element itself.
 */
#include "models/ModelCard.h"

#include "models/PresColour.h"
#include "shell/InterfaceTexts.h"
#include "texts/AABPresCart.h"

#include <QFontDatabase>

namespace models {

using namespace models::tprespers;

namespace {

const QString Arial = QStringLiteral("Arial");

// A text that StringToColor cannot read gives the default, so unreadable colours fall back to
// white backgrounds and black lines.
QColor colourOf(const QString& text, const QColor& otherwise) {
  const std::optional<TColor> colour = StringToColor(text);
  return colour ? toQColor(*colour) : otherwise;
}

// `CtrleNomPolice`: a font that is not installed is drawn in Arial.
QString CtrleNomPolice(const QString& name) {
  // An empty name gives Arial without asking the font database.
  return !name.isEmpty() && QFontDatabase::hasFamily(name) ? name : Arial;
}

// The first "#" of `line` becomes the card number; true when there was one.
bool placeNumber(QString& line, const QString& number) {
  // Only the first "#" is replaced: with number "12", "Card # of #" becomes "Card 12 of #".
  const qsizetype at = line.indexOf(u'#');
  if (at < 0) return false;
  line.replace(at, 1, number);
  return true;
}

// An empty value draws nothing, so an absent line leaves its rectangle blank.
void text(platform::PageCanvas& canvas, const MmRect& rect, const QString& value) {
  if (!value.isEmpty()) canvas.textRect(rect.units(), value);
}

// The bottom of a bingo text frame: 11 mm under the card for one line, 19 for two, less
// where the frame was fitted into the room under the card.
int textFrameBottom(const ElementGeometry& g, bool twoLines) {
  // The smaller bottom wins. With the card bottom at 200 and CmtBnCdr.bottom at 215, two lines
  // give min(219, 215) = 215 and one line gives min(211, 215) = 211.
  return std::min(g.Crt.bottom + (twoLines ? 19 : 11), g.CmtBnCdr.bottom);
}

// Sets the pen, brush and font of numbered cells; drawCard calls it again after the marker so the
// canvas is left in cell style.
void setCellStyle(platform::PageCanvas& canvas, const ElementLook& look) {
  canvas.setPenColour(look.cellLines);
  canvas.setPenWidth(look.cellLineWidth);
  canvas.setBrush(look.numberedCells);
  canvas.setFont(look.numberFont, look.numberPoints, look.numberBold);
  canvas.setFontColour(look.numberColour);
}

// Two card elements of one rectangle print their cards over each other: say so under it.
void drawOverlapWarning(platform::PageCanvas& canvas, const ElementGeometry& g, const ElementLook& look,
                        const CardJob& job) {
  // Keeps whatever bold setting the canvas has.
  canvas.setFont(Arial, 9, canvas.style().font.bold);
  canvas.setFontColour(Qt::red);
  // Runs from the card's left edge to 150 mm, in an 8 mm band just under the card.
  const QRect warning(MmRect{g.Crt.left, g.Crt.bottom, 150, g.Crt.bottom + 8}.units());
  const InterfaceTexts& texts = InterfaceTexts::inLanguage(job.options.english);
  canvas.textRect(warning, texts.text(texts::CardOverlapsPreviousWarning));
  // The second line uses the same rectangle moved down by 800 page units.
  canvas.textRect(warning.translated(0, 800), texts.text(texts::MoveOrHideOverlappingCard));
  // Restores the card line colour and the number font, so later steps find the canvas as expected.
  canvas.setPenColour(look.cardLines);
  canvas.setFont(look.numberFont, look.numberPoints, canvas.style().font.bold);
}

// The cells, row by row; a bingo card's first row is its "BINGO" heading.
void drawCells(platform::PageCanvas& canvas, const ElementGeometry& g, const ElementLook& look,
               const LgnImpCarte& card, const QString& number, const CardJob& job) {
  setCellStyle(canvas, look);
  // The heading takes geometry row 1, with letter j - 1 of "BINGO" in column j.
  if (job.bingo)
    for (int j = 1; j <= 5; ++j) {
      const QRect heading = g.cell(1, j).units();
      canvas.rectangle(heading);
      canvas.textRect(heading, QString(QStringLiteral("BINGO")[j - 1]));
    }
  // Bingo cards hold 5 rows of values, drawn one geometry row lower (r + 1) under the heading;
  // other cards hold 3 rows in their own rows.
  const int rows = job.bingo ? 5 : 3;
  for (int r = 1; r <= rows; ++r)
    for (int j = 1; j <= g.columns; ++j) {
      const QRect cell = g.cell(job.bingo ? r + 1 : r, j).units();
      // The card indexes from zero, hence r - 1 and j - 1.
      const QString& value = card.cell(r - 1, j - 1, rows);
      // On a non-bingo card "00" is an empty cell: it is filled with the empty-cell brush and gets
      // no text, and the numbered brush is set back for the next cell.
      if (!job.bingo && value == QLatin1String("00")) {
        canvas.setBrush(look.emptyCells);
        canvas.rectangle(cell);
        canvas.setBrush(look.numberedCells);
        continue;
      }
      canvas.rectangle(cell);
      // A bingo "ZZ" cell shows the card number in Arial 12 instead of a value; the number font is
      // then restored.
      if (job.bingo && value == QLatin1String("ZZ")) {
        canvas.setFont(Arial, 12, look.numberBold);
        canvas.textRect(cell, number);
        canvas.setFont(look.numberFont, look.numberPoints, look.numberBold);
      } else {
        canvas.textRect(cell, value);
      }
    }
}

} // namespace

// Bold switches are on only for exactly "Y". Colours and fonts fall back as described in colourOf
// and CtrleNomPolice.
ElementLook elementLook(const Element& e) {
  ElementLook look;
  look.cardBackground = colourOf(e.text(FondClrCarteSeule), Qt::white);
  look.cardLines = colourOf(e.text(TraitsCarteClr), Qt::black);
  look.cellLines = colourOf(e.text(TraitsCasesClr), Qt::black);
  look.numberedCells = colourOf(e.text(FondClrCasesNumer), Qt::white);
  look.emptyCells = colourOf(e.text(FondClrCasesVides), Qt::white);
  look.textColour = colourOf(e.text(TxtComtTxCouleur), Qt::black);
  look.numberColour = colourOf(e.text(TxtCasesNmCouleur), Qt::black);
  look.textFont = CtrleNomPolice(e.text(TxtComtTxPolice));
  look.numberFont = CtrleNomPolice(e.text(TxtCasesNmPolice));
  look.textBold = e.text(TxtComtTxGrasYN) == QLatin1String("Y");
  look.numberBold = e.text(TxtCasesNmGrasYN) == QLatin1String("Y");
  // Line widths are tenths of a millimetre, true to size whatever the display correction.
  look.cardLineWidth = e.number(TraitsCarteTaille) * 10;
  look.cellLineWidth = e.number(TraitsCasesTaille) * 10;
  look.textPoints = e.number(TxtComtTxTaille);
  look.numberPoints = e.number(TxtCasesNmTaille);
  return look;
}

// The element is not const because caller texts switch its text mode; everything else is read from
// g, look and card.
void drawCard(platform::PageCanvas& canvas, Element& e, int elementNo, const ElementGeometry& g,
              const ElementLook& look, const ElementGeometry* previous, const LgnImpCarte& card,
              const CardJob& job) {
  const RenderOptions& o = job.options;
  const QString number = card.number();

  // Frame.
  canvas.setBrush(look.cardBackground);
  canvas.setPenColour(look.cardLines);
  canvas.setPenWidth(look.cardLineWidth);
  canvas.rectangle(g.Crt.units());

  // Text font.
  canvas.setPenColour(look.textColour);
  // Text work uses pen width 50; the same width is set again before the marker.
  canvas.setPenWidth(50);
  canvas.setFont(look.textFont, look.textPoints, look.textBold);
  canvas.setFontColour(look.textColour);

  // Caller texts put the element in text mode "1" for the rest of the job.
  if (chooseText(QStringLiteral("N"), o.CpnYN, job.trim) == QLatin1String("Y") ||
      !(o.TxtCartHt.trimmed() + o.TxtCartBas.trimmed()).isEmpty())
    e.setText(SpeTxtComtYN, QStringLiteral("1"));
  // Read after the possible write above, so caller texts take effect on this very card.
  const QString& mode = e.text(SpeTxtComtYN);

  QString top, bottom;
  // Mode "1" takes the element's own special lines and mode "2" the card's InfA/InfB, each passed
  // through chooseText with the caller's text. Any other mode leaves both lines empty.
  if (mode == QLatin1String("1")) {
    top = chooseText(e.text(TxtSpeLgn1), o.TxtCartHt, job.trim);
    bottom = chooseText(e.text(TxtSpeLgn2), o.TxtCartBas, job.trim);
  } else if (mode == QLatin1String("2")) {
    top = chooseText(card.InfA, o.TxtCartHt, job.trim);
    bottom = chooseText(card.InfB, o.TxtCartBas, job.trim);
  }
  bool numberPlaced = false;
  if (mode == QLatin1String("1") || mode == QLatin1String("2")) {
    numberPlaced = placeNumber(top, number);
    // The order keeps placeNumber on the bottom line from being skipped when the top line already
    // held a "#".
    numberPlaced = placeNumber(bottom, number) || numberPlaced;
  }

  // On a non-bingo card, a number placed in a line lets the bottom line use CmtBs. Otherwise the
  // bottom line goes to CmtBsNm and the number is printed alone in Nm.
  if (!job.bingo) {
    text(canvas, g.CmtHt, top);
    if (numberPlaced) {
      text(canvas, g.CmtBs, bottom);
    } else {
      text(canvas, g.CmtBsNm, bottom);
      text(canvas, g.Nm, number);
    }
  } else if (!top.isEmpty()) {
    // A bottom line alone is not printed: the frame hangs from the top line.
    MmRect frame = g.CmtBnCdr;
    frame.bottom = textFrameBottom(g, !bottom.isEmpty());
    canvas.rectangle(frame.units());
    // A frame fitted into less room takes smaller type, down to 6 points; where two lines
    // of that still do not fit, the upper line takes the whole frame alone.
    const double points = canvas.style().font.points;
    // Shrinks one point at a time: a 9-point text that does not fit tries 8, then 7, then 6, and
    // stops at 6.
    while (canvas.style().font.points > 6 && canvas.textHeight(top + bottom) > g.CmtHt.units().height())
      canvas.setFontSize(std::max(6.0, canvas.style().font.points - 1));
    if (canvas.textHeight(top + bottom) <= g.CmtHt.units().height()) {
      text(canvas, g.CmtHt, top);
      text(canvas, g.CmtBs, bottom);
    } else {
      // This rectangle runs from the top of CmtHt to the bottom of CmtBs, and only the top line is
      // drawn.
      text(canvas, {g.CmtHt.left, g.CmtHt.top, g.CmtHt.right, g.CmtBs.bottom}, top);
    }
    // Puts back the size saved before shrinking, so later text keeps its own size.
    canvas.setFontSize(points);
  }

  if (job.barCode) o.barCode(canvas, g.Crt.units(), number);

  // The warning needs a previous card element, more than one card element in the job, an element
  // after the first, and card rectangles exactly equal.
  if (previous && job.cardElements > 1 && elementNo > 1 && previous->Crt == g.Crt)
    drawOverlapWarning(canvas, g, look, job);

  // Mode "1" coupon lines come from the element through chooseText; mode "2" lines are the card's
  // InfMA/InfMB unchanged. Whether a "#" was replaced does not matter here, because CpnRctBNum
  // always shows the number.
  if (g.coupon) {
    QString line1, line2;
    if (mode == QLatin1String("1")) {
      line1 = chooseText(e.text(TxtCpnLgn1), o.TxtCpnHt, job.trim);
      line2 = chooseText(e.text(TxtCpnLgn2), o.TxtCpnBas, job.trim);
    } else if (mode == QLatin1String("2")) {
      line1 = card.InfMA;
      line2 = card.InfMB;
    }
    placeNumber(line1, number);
    placeNumber(line2, number);
    canvas.setBrush(look.cardBackground);
    canvas.setPenColour(look.cardLines);
    canvas.setPenWidth(look.cardLineWidth);
    // On bingo, the box is drawn only when there is a top line or no bottom line. Without a top
    // line it reaches the card's bottom; otherwise it ends where the text frame ends.
    if (!job.bingo) {
      canvas.rectangle(g.CpnRct.units());
    } else if (!top.isEmpty() || bottom.isEmpty()) {
      // The box reaches down beside the text frame.
      MmRect box = g.CpnRct;
      box.bottom = top.isEmpty() ? g.Crt.bottom : textFrameBottom(g, !bottom.isEmpty());
      canvas.rectangle(box.units());
    }
    canvas.setFont(Arial, 12, canvas.style().font.bold);
    text(canvas, g.CpnRctH1, line1);
    text(canvas, g.CpnRctH2, line2);
    // Draws one horizontal rule across the coupon for each entry of CpnTraitTop.
    for (const int y : g.CpnTraitTop)
      canvas.line(platform::mm(g.CpnTraitLeft), platform::mm(y), platform::mm(g.CpnTraitRight),
                  platform::mm(y));
    text(canvas, g.CpnRctBNum, number);
    canvas.setFont(look.numberFont, look.numberPoints, canvas.style().font.bold);
  }

  drawCells(canvas, g, look, card, number, job);

  // Returns to a white brush and a black 50-unit pen before the marker.
  canvas.setBrush(Qt::white);
  canvas.setPenColour(Qt::black);
  canvas.setPenWidth(50);
  // The marker is drawn only for jobs that ask for markers and elements with a SpecialOYH label.
  if (job.markers && !e.text(SpecialOYH).isEmpty()) {
    drawMarker(canvas, e.text(SpecialOYH), g.Marker);
    setCellStyle(canvas, look);
  }
}

// Fills the marker white first, so the blue Arial 14 label reads over whatever lies beneath; the
// font stays changed afterwards.
void drawMarker(platform::PageCanvas& canvas, const QString& label, const MmRect& marker) {
  canvas.setBrush(Qt::white);
  canvas.fillRect(marker.units());
  canvas.setFont(Arial, 14, false);
  canvas.setFontColour(Qt::blue);
  canvas.textRect(marker.units(), label);
}

} // namespace models
