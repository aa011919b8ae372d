#include "models/ModelRenderer.h"
#include "games/LgnImpCarte.h"
#include "models/ModelGeometry.h"
#include "models/ModelInstaller.h"
#include "models/PresModelStore.h"
#include "platform/PageRenderer.h"
#include "shell/SettingsStore.h"

#include "ModelFixture.h"
#include "support/CardPrintLines.h"
#include "support/PageOps.h"

#include <QDir>

using namespace models::tprespers;
using platform::PageDocument;
using platform::PageOp;

namespace {

// A rectangle given in millimetres, in page units.
QRect mmRect(int left, int top, int right, int bottom) {
  return QRect(left * 100, top * 100, (right - left) * 100, (bottom - top) * 100);
}

bool hasRectangle(const PageDocument& doc, int page, const QRect& r) {
  for (const PageOp& op : ops(doc, page, PageOp::Rectangle))
    if (op.rect() == r) return true;
  return false;
}

// A card element in construction mode "1" with its cells and intervals given.
struct CardShape {
  int left, top, length, width, cellLong, cellLarg, hd, hi, hf, vd, vi;
};

void setCard(Model& model, int n, const CardShape& c, const QString& kind = "LT",
             const QString& textMode = "2") {
  Element& e = model[n];
  e.setText(IdPres, QString::number(n));
  e.setText(Orientation, model[1].text(Orientation).isEmpty() ? "Port" : model[1].text(Orientation));
  e.setText(TypeLtBng, kind);
  e.setText(CarteOuImageCI, "C");
  e.setText(SensCartCase1CaseCart2, "1");
  e.setText(CarteOuImageVisibleYN, "Y");
  e.setText(ValidePourImpressYN, "Y");
  e.setText(SpeTxtComtYN, textMode);
  e.setText(SpecialOYH, QStringLiteral("Card%1").arg(n));
  const std::pair<Field, int> numbers[] = {
      {CarteLeftDmr, c.left},   {CarteTopDmr, c.top},        {CarteLong, c.length},
      {CarteLarg, c.width},     {CasesCsCtLong, c.cellLong}, {CasesCsCtLarg, c.cellLarg},
      {CartHrzIntervDmr, c.hd}, {CartHrzInterv, c.hi},       {CartHrzIntervFin, c.hf},
      {CartVrtIntervDmr, c.vd}, {CartVrtInterv, c.vi},       {TxtComtTxTaille, 10},
      {TxtCasesNmTaille, 20},   {TraitsCarteTaille, 5},      {TraitsCasesTaille, 3}};
  for (const auto& [field, value] : numbers)
    e.setNumber(field, value);
  e.setText(TxtCasesNmPolice, "Arial");
  e.setText(TxtComtTxPolice, "Arial");
  e.setText(FondClrCasesVides, "clSilver");
  e.setText(FondClrCasesNumer, "clWhite");
  e.setText(FondClrCarteSeule, "$00FCFCFC");
  e.setText(TxtCasesNmCouleur, "clNavy");
}

void setPicture(Model& model, int n, const QString& file, int left, int top, int length, int width) {
  Element& e = model[n];
  e.setText(CarteOuImageCI, "I");
  e.setText(CarteOuImageVisibleYNI, "Y");
  e.setText(ValidePourImpressYN, "Y");
  e.setText(NomFichierImage, file);
  e.setText(SpecialOYH, QStringLiteral("Picture%1").arg(n));
  e.setNumber(ImageLeftDmr, left);
  e.setNumber(ImageTopDmr, top);
  e.setNumber(ImageLong, length);
  e.setNumber(ImageLarg, width);
}

// 120 x 65 at (20, 30), cells 11 x 15, intervals 2/2/2 across and 4/6 down.
constexpr CardShape LotoCard{20, 30, 120, 65, 11, 15, 2, 2, 2, 4, 6};
// 95 x 90 at (20, 10), cells 15 x 12, intervals 4/3/4 across and 4/2 down.
constexpr CardShape BingoCard{20, 10, 95, 90, 15, 12, 4, 3, 4, 4, 2};

struct Render {
  platform::PrinterSetup printer;
  PageDocument doc{printer};
  models::RenderOptions options;
  Render() { options.pageText = QStringLiteral("Page "); }
  PageDocument& print(Model& model, const QStringList& lines) {
    models::LancementImpressionLMI(doc, model, lines, options);
    return doc;
  }
};

} // namespace

// Every built-in model keeps its cards, coupons and texts on the A4 page and its cards
// clear of each other, card texts included: a bingo text frame (19 mm under a card) that
// would run into the next card or off the page is fitted into the room there.
TEST(ModelRendererTest, EveryBuiltInModelPrintsItsCardsOnThePageAndApart) {
  ModelFolders env;
  models::installBuiltInModels(env.services, env.services);
  const models::PresModelStore store(env.services, env.services);
  std::vector<int> fitted; // the room of each frame that had to be fitted, mm
  for (const models::BuiltInModel& b : models::builtInModels()) {
    SCOPED_TRACE(b.resource);
    Model model;
    ASSERT_EQ(store.LectFichPresentation(b.english + ".dat", model), models::ReadResult::Read);
    const bool isBingo = QLatin1String(b.kind) == QLatin1String("BNG");
    std::vector<models::ElementGeometry> geometries;
    for (int n = 1; n <= ElementCount; ++n)
      if (model[n].text(CarteOuImageCI) == QLatin1String("C"))
        geometries.push_back(models::elementGeometry(model[n], isBingo, {}, true));
    const bool landscape = model[1].text(Orientation) == QLatin1String("Pays");
    if (isBingo) models::fitTextFrames(geometries, landscape ? 210 : 297);
    std::vector<QRect> extents;
    for (const models::ElementGeometry& g : geometries) {
      models::MmRect extent = g.Crt;
      if (g.coupon) extent.left = g.CpnRct.left;
      if (isBingo) {
        extent.bottom = g.CmtBnCdr.bottom;
        if (g.CmtBnCdr.bottom - g.Crt.bottom < 19) fitted.push_back(g.CmtBnCdr.bottom - g.Crt.bottom);
        EXPECT_LE(g.CmtBs.bottom, g.CmtBnCdr.bottom) << "the lines stay in their frame";
      }
      extents.push_back(extent.units());
    }
    QStringList lines;
    const QString a = QStringLiteral("Super loto du comité des fêtes");
    const QString bb = QStringLiteral("Samedi 20 h 30 - n° #");
    for (int i = 1; i <= 2 * int(extents.size()); ++i)
      lines << (isBingo ? printLine75 : printLine90)(
          i, {.infA = a, .infB = bb, .infMA = "Salle des fêtes", .infMB = "Carton #"});
    Render r;
    r.options = models::RenderOptions::from(env.services, env.services);
    r.options.barCode = [](platform::PageCanvas&, const QRect&, const QString&) {};
    PageDocument& doc = r.print(model, lines);
    ASSERT_EQ(doc.pageCount(), 2);

    const QRect page(QPoint(0, 0), doc.pageSize());
    for (std::size_t i = 0; i < extents.size(); ++i) {
      EXPECT_TRUE(page.contains(extents[i])) << "card " << i + 1;
      for (std::size_t j = i + 1; j < extents.size(); ++j)
        EXPECT_FALSE(extents[i].intersects(extents[j])) << "cards " << i + 1 << " and " << j + 1;
    }
    for (const PageOp& op : doc.page(0).ops)
      EXPECT_TRUE(op.left >= 0 && op.top >= 0 && op.right <= page.width() && op.bottom <= page.height())
          << op.kind << " " << op.text.toStdString();
  }
  EXPECT_FALSE(fitted.empty()) << "some frames had to be fitted";
}

// A frame keeps its 19 mm where there is room, and otherwise ends where the next card
// below it begins or at the page's edge; a card beside it does not count.
TEST(ModelRendererTest, TextFramesFitTheRoomUnderTheirCard) {
  const auto card = [](int left, int top, int bottom) {
    models::ElementGeometry g;
    g.Crt = {left, top, left + 90, bottom};
    g.CmtHt = {left + 2, bottom + 1, left + 88, bottom + 9};
    g.CmtBs = {left + 2, bottom + 10, left + 88, bottom + 18};
    g.CmtBnCdr = {left, bottom, left + 90, bottom + 19};
    return g;
  };
  std::vector<models::ElementGeometry> cards{card(10, 10, 120), card(10, 130, 240), card(105, 20, 130),
                                             card(105, 160, 292)};
  models::fitTextFrames(cards, 297);
  const struct { int frame, lineTop; } expected[] = {{130, 121}, {259, 241}, {149, 131}, {297, 293}};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cards[i].CmtBnCdr.bottom, expected[i].frame);
    EXPECT_EQ(cards[i].CmtHt.top, expected[i].lineTop);
    EXPECT_LE(cards[i].CmtBs.bottom, cards[i].CmtBnCdr.bottom);
  }
  EXPECT_EQ(cards[0].CmtHt.bottom, 124) << "two 3-mm lines in 10 mm";
}

// A portrait loto element with its coupon: the card moves 50 mm right of its stored left
// edge, the coupon takes those 50 mm, and cells, text lines and number box follow the
// intervals, 1 mm to 100 page units; an "A3" model still prints on A4.
TEST(ModelRendererTest, LotoElementPositions) {
  Model model;
  setCard(model, 1, LotoCard, "LT", "1");
  model[1].setText(FormatPageA4A3, "A3");
  model[1].setText(TxtCpnYN, "Y");
  model[1].setText(TxtSpeLgn1, "Super loto");
  model[1].setText(TxtSpeLgn2, "Samedi");
  model[1].setText(TxtCpnLgn1, "Coupon");
  model[1].setText(TxtCpnLgn2, "n° #");
  Render r;
  PageDocument& doc = r.print(model, {printLine90(3)});
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_EQ(doc.pageSize(), QSize(21000, 29700));

  EXPECT_TRUE(hasRectangle(doc, 0, mmRect(70, 30, 190, 95)));  // the card, shifted
  EXPECT_TRUE(hasRectangle(doc, 0, mmRect(20, 30, 70, 95)));   // the coupon box
  EXPECT_TRUE(hasRectangle(doc, 0, mmRect(72, 34, 83, 49)));   // row 1, column 1
  EXPECT_TRUE(hasRectangle(doc, 0, mmRect(176, 76, 187, 91))); // row 3, column 9
  const struct {
    QString text;
    QRect rect;
  } texts[] = {
      {"01", mmRect(72, 34, 83, 49)},      {"Super loto", mmRect(72, 50, 188, 54)},
      {"Samedi", mmRect(93, 71, 188, 75)}, {"00003", mmRect(72, 71, 92, 75)},
      {"Coupon", mmRect(25, 32, 66, 40)},  {"n° 00003", mmRect(25, 42, 66, 48)},
  };
  for (const auto& t : texts) {
    const PageOp* op = textOp(doc, 0, t.text);
    ASSERT_NE(op, nullptr) << t.text.toStdString();
    EXPECT_EQ(op->rect(), t.rect) << t.text.toStdString();
  }
  EXPECT_EQ(doc.style(textOp(doc, 0, "01")->style).font.points, 20);
  EXPECT_EQ(doc.style(textOp(doc, 0, "Super loto")->style).font.points, 10);
  std::vector<int> couponLines;
  for (const PageOp& op : ops(doc, 0, PageOp::Line)) {
    EXPECT_EQ(op.left, 2700);
    EXPECT_EQ(op.right, 6300);
    couponLines.push_back(op.top);
  }
  EXPECT_EQ(couponLines, (std::vector<int>{6200, 5400, 7000}));
  // An empty cell takes the empty-cell background; "03" keeps its leading zero.
  const PageOp* empty = nullptr;
  const std::vector<PageOp> rectangles = ops(doc, 0, PageOp::Rectangle);
  for (const PageOp& op : rectangles)
    if (op.rect() == mmRect(85, 55, 96, 70)) empty = &op;
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(doc.style(empty->style).brush, QColor(0xC0, 0xC0, 0xC0));
  EXPECT_NE(textOp(doc, 0, "03"), nullptr);
}

// A "#" in a card line places the card number there: no number box, and the bottom line
// takes the whole width. A text mode that is none of the three prints no lines, but the
// loto number box still shows the number, whatever the previous card showed.
TEST(ModelRendererTest, CardNumberGoesToTheHashOrToTheNumberBox) {
  Model model;
  setCard(model, 1, LotoCard, "LT", "1");
  model[1].setText(TxtSpeLgn1, "Carton n° #");
  model[1].setText(TxtSpeLgn2, "Bonne chance");
  setCard(model, 2, {20, 120, 120, 65, 11, 15, 2, 2, 2, 4, 6}, "LT", "");
  Render r;
  PageDocument& doc = r.print(model, printLines(2, printLine90, {.infA = "Texte A", .infB = "Texte B"}));
  EXPECT_EQ(textOp(doc, 0, "Carton n° 00001")->rect(), mmRect(22, 50, 138, 54));
  EXPECT_EQ(textOp(doc, 0, "Bonne chance")->rect(), mmRect(22, 71, 138, 75));
  EXPECT_EQ(textOp(doc, 0, "00001"), nullptr);
  EXPECT_EQ(textOp(doc, 0, "Texte A"), nullptr);
  EXPECT_EQ(textOp(doc, 0, "00002")->rect(), mmRect(22, 161, 42, 165));
}

// A landscape bingo model: "BINGO" in the heading row, the card number in the free
// centre, the text frame under the card by the lines it holds, and Arial for a font that
// is not installed.
TEST(ModelRendererTest, BingoCardHeadingFreeCentreAndTextFrame) {
  const struct {
    QString infA, infB;
    int frameHeight; // 0: no frame
  } cases[] = {{"Super bingo", "", 11}, {"Super bingo", "Samedi", 19}, {"", "Samedi", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frameHeight);
    Model model;
    model[1].setText(Orientation, "Pays");
    setCard(model, 1, BingoCard, "BNG");
    model[1].setText(TxtCasesNmPolice, "No Such Font"); // drawn in Arial
    Render r;
    PageDocument& doc = r.print(model, {printLine75(7, {.infA = c.infA, .infB = c.infB})});
    EXPECT_EQ(doc.style(textOp(doc, 0, "B")->style).font.family, "Arial");
    EXPECT_EQ(doc.pageSize(), QSize(29700, 21000));
    const char* letters[] = {"B", "I", "N", "G", "O"};
    for (int j = 0; j < 5; ++j)
      EXPECT_EQ(textOp(doc, 0, letters[j])->rect(), mmRect(24 + 18 * j, 14, 39 + 18 * j, 26));
    EXPECT_EQ(textOp(doc, 0, "00007")->rect(), mmRect(60, 56, 75, 68)); // row 3 of column N
    EXPECT_EQ(doc.style(textOp(doc, 0, "00007")->style).font.points, 12);
    EXPECT_EQ(textOp(doc, 0, "01")->rect(), mmRect(24, 28, 39, 40));
    EXPECT_EQ(hasRectangle(doc, 0, mmRect(20, 100, 115, 100 + c.frameHeight)), c.frameHeight > 0);
    EXPECT_EQ(textOp(doc, 0, "Super bingo") != nullptr, !c.infA.isEmpty());
    if (!c.infA.isEmpty()) {
      EXPECT_EQ(textOp(doc, 0, "Super bingo")->rect(), mmRect(24, 101, 111, 109));
    }
    EXPECT_EQ(textOp(doc, 0, "Samedi") != nullptr, c.frameHeight == 19);
  }
}

// Cards go to the card elements in turn, page after page, and the pictures on every page;
// elements not both valid and visible in their construction mode take no cards.
TEST(ModelRendererTest, CardsFillTheElementsPageAfterPageWithThePicturesOnEach) {
  ModelFolders env;
  QImage red(40, 20, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(env.picture("logo.png")));
  Model model;
  setCard(model, 1, LotoCard);
  setCard(model, 2, {20, 100, 120, 65, 11, 15, 2, 2, 2, 4, 6});
  setPicture(model, 3, "logo.png", 150, 10, 40, 40);
  setCard(model, 4, {20, 170, 120, 65, 11, 15, 2, 2, 2, 4, 6});
  setCard(model, 5, {20, 240, 120, 30, 11, 8, 2, 2, 2, 2, 1});
  model[5].setText(ValidePourImpressYN, "N");
  setCard(model, 6, {20, 240, 120, 30, 11, 8, 2, 2, 2, 2, 1});
  model[6].setText(SensCartCase1CaseCart2, "2"); // visible only in mode "1"
  for (const int count : {7, 6}) {
    SCOPED_TRACE(count);
    Render r;
    r.options = models::RenderOptions::from(env.services, env.services);
    std::vector<std::pair<QString, int>> progress;
    r.options.progress = [&](const QString& text, int position, int maximum) {
      progress.emplace_back(text, position);
      EXPECT_EQ(maximum, count);
    };
    PageDocument& doc = r.print(model, printLines(count, printLine90));
    ASSERT_EQ(doc.pageCount(), (count + 2) / 3);
    for (int p = 0; p < doc.pageCount(); ++p) {
      const auto pictures = ops(doc, p, PageOp::Picture);
      ASSERT_EQ(pictures.size(), 1u);
      EXPECT_EQ(pictures[0].rect(), mmRect(150, 10, 190, 50));
      EXPECT_EQ(pictures[0].a, 0); // one decoded picture for every page
    }
    EXPECT_NE(textOp(doc, 1, "00004"), nullptr);
    EXPECT_EQ(textOp(doc, 1, "00004")->rect().top(), 7100);  // element 1
    EXPECT_EQ(textOp(doc, 1, "00006")->rect().top(), 21100); // element 4
    if (count == 7) {
      EXPECT_EQ(textOp(doc, 2, "00007")->rect().top(), 7100);
      EXPECT_EQ(ops(doc, 2, PageOp::Rectangle).size(), 28u); // one card: frame and 27 cells
    }
    ASSERT_EQ(progress.size(), std::size_t(count));
    EXPECT_EQ(progress[4],
              std::make_pair(QStringLiteral("Creation of page n° 2 / %1.").arg(doc.pageCount()), 4));
  }
}

// A picture is fitted into its rectangle, keeping its proportions, centred, and never
// enlarged beyond its own size; a missing picture is skipped.
TEST(ModelRendererTest, PicturesAreFittedIntoTheirRectangles) {
  ModelFolders env;
  QImage wide(2000, 1000, QImage::Format_RGB32); // 529 x 265 mm at 96 dpi: reduced
  wide.fill(Qt::red);
  ASSERT_TRUE(wide.save(env.picture("wide.png")));
  QImage small(38, 38, QImage::Format_RGB32); // about 10 x 10 mm: kept at its size
  small.fill(Qt::blue);
  ASSERT_TRUE(small.save(env.picture("small.png")));
  Model model;
  setCard(model, 1, LotoCard);
  setPicture(model, 2, "wide.png", 20, 200, 80, 80);
  setPicture(model, 3, "small.png", 120, 200, 80, 80);
  setPicture(model, 4, "missing.png", 20, 100, 80, 80);
  Render r;
  r.options = models::RenderOptions::from(env.services, env.services);
  PageDocument& doc = r.print(model, {printLine90(1)});
  ASSERT_EQ(ops(doc, 0, PageOp::Picture).size(), 2u);
  const QImage page = platform::renderPageImage(doc, 0, 254); // 1 pixel = 0.1 mm
  const auto at = [&](double xMm, double yMm) { return page.pixelColor(int(xMm * 10), int(yMm * 10)); };
  EXPECT_EQ(at(60, 240), QColor(Qt::red));   // centre
  EXPECT_EQ(at(22, 240), QColor(Qt::red));   // the full width
  EXPECT_EQ(at(60, 215), QColor(Qt::white)); // half the height only: 80 x 40 mm
  EXPECT_EQ(at(60, 222), QColor(Qt::red));
  EXPECT_EQ(at(160, 240), QColor(Qt::blue));
  EXPECT_EQ(at(154, 240), QColor(Qt::white)); // 10 mm wide, not 80
}

// The sample preview puts one sample card on every card element, whatever the lines; the
// print path draws bar codes when asked, the editor's twin never, but its markers.
TEST(ModelRendererTest, SamplesBarCodesAndMarkers) {
  Model model;
  for (int n = 1; n <= 4; ++n)
    setCard(model, n, {20, 10 + 70 * (n - 1), 120, 65, 11, 15, 2, 2, 2, 4, 6});
  std::vector<QRect> coded;
  Render r;
  r.options.sample = true;
  r.options.barCode = [&](platform::PageCanvas&, const QRect& card, const QString& number) {
    coded.push_back(card);
    EXPECT_EQ(number, "EX000");
  };
  PageDocument& doc = r.print(model, printLines(9, printLine90));
  EXPECT_EQ(doc.pageCount(), 1);
  EXPECT_EQ(coded.size(), 4u);
  EXPECT_EQ(coded[1], mmRect(20, 80, 140, 145));
  int sampleNumbers = 0, sampleCells = 0;
  for (const PageOp& op : ops(doc, 0, PageOp::TextInRect)) {
    sampleNumbers += op.text == QLatin1String("EX000");
    sampleCells += op.text == QLatin1String("84");
  }
  EXPECT_EQ(sampleNumbers, 4);
  EXPECT_EQ(sampleCells, 4);
  EXPECT_EQ(textOp(doc, 0, "Card1"), nullptr);

  coded.clear();
  Render editor;
  editor.options.barCode = r.options.barCode;
  models::LancementImpressionL(editor.doc, model, editor.options, true);
  EXPECT_TRUE(coded.empty());
  EXPECT_EQ(editor.doc.pageCount(), 1);
  EXPECT_EQ(textOp(editor.doc, 0, "Card2")->rect(), mmRect(25, 82, 55, 91));
  EXPECT_EQ(editor.doc.style(textOp(editor.doc, 0, "Card2")->style).font.colour, QColor(Qt::blue));
}

// Caller texts replace the model's lines and force text mode "1"; in text mode "2" the
// coupon shows the card's own coupon texts, for loto and bingo cards alike.
TEST(ModelRendererTest, CallerTextsAndCouponTexts) {
  for (const QString kind : {"LT", "BNG"}) {
    SCOPED_TRACE(kind.toStdString());
    const bool isBingo = kind == QLatin1String("BNG");
    const auto line = [&](int n) {
      return (isBingo ? printLine75 : printLine90)(
          n, {.infA = "Texte A", .infB = "Texte B", .infMA = "Coupon A", .infMB = "Coupon #"});
    };
    Model model;
    setCard(model, 1, isBingo ? BingoCard : LotoCard, kind);
    model[1].setText(TxtCpnYN, "Y");
    model[1].setText(TxtCpnLgn1, "Modèle");
    {
      Render r;
      PageDocument& doc = r.print(model, {line(5)});
      EXPECT_NE(textOp(doc, 0, "Coupon A"), nullptr);
      EXPECT_NE(textOp(doc, 0, "Coupon 00005"), nullptr);
      EXPECT_NE(textOp(doc, 0, "Texte A"), nullptr);
      EXPECT_EQ(model[1].text(SpeTxtComtYN), "2");
    }
    Render r;
    r.options.TxtCartHt = QStringLiteral("  Grand loto #  ");
    r.options.TxtCpnBas = QStringLiteral("Talon");
    PageDocument& doc = r.print(model, {line(5), line(6)});
    EXPECT_EQ(model[1].text(SpeTxtComtYN), "1");
    EXPECT_NE(textOp(doc, 0, "Grand loto 00005"), nullptr);
    EXPECT_EQ(textOp(doc, 0, "Texte A"), nullptr);
    EXPECT_NE(textOp(doc, 0, "Modèle"), nullptr);
    EXPECT_NE(textOp(doc, 0, "Talon"), nullptr);
    EXPECT_EQ(textOp(doc, 0, "Coupon A"), nullptr);
  }
}

// Two card elements on the same rectangle: the second carries the warning in the
// interface language, on every page.
TEST(ModelRendererTest, SuperimposedCardsAreWarnedAbout) {
  for (const bool english : {true, false}) {
    Model model;
    setCard(model, 1, LotoCard);
    setCard(model, 2, LotoCard);
    Render r;
    r.options.english = english;
    PageDocument& doc = r.print(model, printLines(4, printLine90));
    const QString first = english ? "Attention, this new card is superimposed with the previous one."
                                  : "Attention, cette nouvelle carte est superposée avec la précédente.";
    const QString second = english ? "Modify the position (Top, left...) or put the card not visible."
                                   : "Modifier la position (Haut, gauche...) ou mettre la carte non visible.";
    for (int p = 0; p < 2; ++p) {
      ASSERT_NE(textOp(doc, p, first), nullptr);
      EXPECT_EQ(textOp(doc, p, first)->rect(), mmRect(20, 95, 150, 103));
      EXPECT_EQ(textOp(doc, p, second)->rect(), mmRect(20, 103, 150, 111));
      EXPECT_EQ(doc.style(textOp(doc, p, first)->style).font.colour, QColor(Qt::red));
    }
  }
}

// Without a valid visible card element (pictures alone do not count) one page says so.
TEST(ModelRendererTest, NoVisibleCardGivesOneMessagePage) {
  for (const bool english : {true, false}) {
    Model model;
    model[1].setText(Orientation, "Pays");
    setCard(model, 1, LotoCard);
    model[1].setText(CarteOuImageVisibleYN, "N");
    setPicture(model, 2, "logo.png", 10, 10, 40, 40);
    Render r;
    r.options.english = english;
    PageDocument& doc = r.print(model, printLines(5, printLine90));
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pageSize(), QSize(29700, 21000));
    const QString text = english ? "There are no visible cards for this model..."
                                 : "Aucune carte n'est visible pour ce modèle...";
    ASSERT_NE(textOp(doc, 0, text), nullptr);
    EXPECT_EQ(textOp(doc, 0, text)->rect(), QRect(2200, 2200, 15490, 500));
  }
}

// A line too short for its card stops the job there; the cards before it are laid out.
TEST(ModelRendererTest, ShortPrintLineStopsTheJob) {
  Model model;
  setCard(model, 1, LotoCard);
  Render r;
  try {
    r.print(model, {printLine90(1), printLine90(2).left(40)});
    FAIL();
  } catch (const PrintLineError& error) {
    EXPECT_EQ(error.index, 1);
  }
  EXPECT_EQ(r.doc.pageCount(), 2);
  EXPECT_FALSE(r.doc.isOpen());
  EXPECT_NE(textOp(r.doc, 0, "00001"), nullptr);
}
