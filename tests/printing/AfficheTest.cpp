#include "printing/AfficheDrawing.h"
#include "printing/AfficheStore.h"
#include "printing/AfficheValues.h"
#include "printing/PrintSettings.h"

#include "shell/Services.h"
#include "support/PageOps.h"
#include "support/RecordingProgress.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <optional>

using namespace printing::affiche;
using platform::PageDocument;
using platform::PageOp;
using platform::PrinterSetup;

namespace {

// A poster with a text in every line and the editor's usual options.
QStringList samplePoster() {
  QStringList v = emptyValues();
  v[LH1] = "SOIREE - LOTO";
  v[LH2] = "Salle des fêtes";
  v[LT1] = "Comité";
  v[LT2] = "23 Septembre";
  for (int i = 0; i < 8; ++i)
    v[LM1 + i] = QStringLiteral("middle %1").arg(i + 1);
  v[TD1] = "Entrée";
  v[TD2] = "Libre";
  v[LB1] = "bottom 1";
  v[LB2] = "bottom 2";
  for (int colour : {LHCBXCL, LTCBXCL, LMCBXCL, TDCBXCL, LBCBXCL})
    v[colour] = "1";
  for (int font : {LHCBXFT, LTCBXFT, LMCBXFT, TDCBXFT, LBCBXFT})
    v[font] = "Arial";
  v[LHTT] = "26", v[LTTT] = "18", v[LMTT] = "16", v[TDCTT] = "9", v[LBTT] = "18";
  v[LHTG] = "oui", v[LTTG] = "oui", v[LMTG] = "non", v[TDTG] = "oui", v[LBTG] = "oui";
  v[TDAFF] = "oui", v[TDPOS] = "ht", v[LBDIV1] = kSmall;
  return v;
}

QRect band(int left, int right, int top, int bottom) { return QRect(left, top, right - left, bottom - top); }

// The lines drawn on a page, as rectangles from (x1, y1) to (x2, y2).
std::vector<QRect> lines(const PageDocument& doc, int page) {
  std::vector<QRect> out;
  for (const PageOp& op : ops(doc, page, PageOp::Line))
    out.push_back(QRect(QPoint(op.left, op.top), QPoint(op.right, op.bottom)));
  return out;
}

class AfficheTest : public ::testing::Test {
protected:
  PrinterSetup printer;
  PageDocument doc{printer};
  CardLayoutContext context;
};

} // namespace

TEST(AfficheRecordTest, ValuesKeepTheirFieldsOffsetsAndCapacities) {
  const platform::RecordLayout& layout = TAfficheLayout();
  EXPECT_EQ(layout.size(), 1860);
  const struct {
    int value;
    int offset;
    int capacity;
  } fields[] = {{NM, 4, 100},      {LH1, 105, 25},  {LHCBXFT, 188, 50}, {LHDIV2, 274, 10},
                {LT1, 285, 20},    {LM1, 455, 75},  {LM9, 1063, 75},    {LMCBXCL, 1139, 30},
                {TDAFF, 1267, 3},  {TD1, 1275, 20}, {TDCTT, 1420, 3},   {TDDIV2, 1455, 10},
                {LB1, 1466, 80},   {LB2, 1547, 80}, {LBTT, 1710, 3},    {LBDIV1, 1734, 10},
                {LBDIV2, 1745, 10}};
  for (const auto& f : fields) {
    SCOPED_TRACE(f.value);
    EXPECT_EQ(layout.field(f.value + 1).offset, f.offset);
    EXPECT_EQ(layout.field(f.value + 1).capacity, f.capacity);
  }
  EXPECT_EQ(layout.field(layout.indexOf(u"Fin")).offset, 1858);

  QStringList v = samplePoster();
  const platform::Record record = toRecord(v);
  EXPECT_EQ(fromRecord(record), v);
  EXPECT_EQ(record.bytes().mid(1734, 7), QByteArray("\x06petite"));
  EXPECT_EQ(record.bytes().mid(1275, 7), QByteArray("\x06"
                                                    "Entr\xE9"
                                                    "e"));
  EXPECT_EQ(record.bytes().mid(1756), QByteArray(104, '\0'));

  // Too long a value is cut to its field and spills into nothing.
  v[LH1] = QString(40, u'x');
  const QStringList back = fromRecord(toRecord(v));
  EXPECT_EQ(back[LH1], QString(25, u'x'));
  EXPECT_EQ(back[LH2], v[LH2]);
}

TEST(AfficheStoreTest, PostersAreCreatedListedReadAndRewrittenInTheirFolder) {
  TempFolder root;
  ShellServices services("Frc", "ZWK", root.path());
  const AfficheStore store(services);
  EXPECT_FALSE(store.list());
  platform::FileFailure failure;
  EXPECT_EQ(store.create("a.dat", samplePoster(), &failure), FileResult::Missing);

  ASSERT_TRUE(QDir().mkpath(store.folder()));
  const QString name = AfficheStore::fileName("  Loto 12/05 ");
  EXPECT_EQ(name, "Loto 12-05.dat");
  ASSERT_EQ(store.create(name, samplePoster(), &failure), FileResult::Done);
  EXPECT_EQ(QFileInfo(store.folder() + name).size(), 1860);
  root.write(QDir(root.path()).relativeFilePath(store.folder() + "Capitals.DAT"), QByteArray(1860, '\0'));
  root.write(QDir(root.path()).relativeFilePath(store.folder() + "b.dat"), QByteArray(1860, '\0'));
  EXPECT_EQ(store.list(), QStringList({"b.dat", "Loto 12-05.dat"}));

  // An existing poster is never replaced by a creation.
  QStringList other = samplePoster();
  other[LH1] = "other";
  EXPECT_EQ(store.create(name, other, &failure), FileResult::Failed);
  EXPECT_EQ(store.read(name), samplePoster());

  other[LBDIV1] = kLarge;
  EXPECT_EQ(store.write(name, other, &failure), FileResult::Done);
  EXPECT_EQ(store.read(name), other);
  EXPECT_EQ(store.write("gone.dat", other, &failure), FileResult::Missing);
  EXPECT_FALSE(QFileInfo::exists(store.folder() + "gone.dat"));
  EXPECT_FALSE(store.read("gone.dat"));
}

TEST(AfficheFontTest, AStoredFontThisMachineLacksFallsBackToArial) {
  const QStringList fonts = {"Alpha", "Beta", "Gamma"};
  const struct {
    const char* stored;
    const char* family;
  } cases[] = {{"Beta", "Beta"}, {"Zeta", "Arial"}, {"2", "Gamma"}, {"0", "Alpha"},
               {"3", "Arial"},   {"-1", "Arial"},   {"", "Arial"}};
  for (const auto& c : cases)
    EXPECT_EQ(fontFamily(c.stored, fonts), c.family) << c.stored;
  EXPECT_EQ(colourOf("4"), TabCouleurs[4].colour);
  EXPECT_EQ(colourOf("17"), QColor(Qt::black));
}

TEST_F(AfficheTest, SmallPosterPutsEachLineInItsBandWithItsZoneFont) {
  doc.beginDoc();
  QStringList v = samplePoster();
  v[LTTG] = "peut-être"; // neither yes nor no: the title keeps the bold of the top zone
  v[LMCBXCL] = "4";
  drawSmallPoster(doc.canvas(), v, 1500, 3000, {"Arial"});
  doc.endDoc();

  const struct {
    int value;
    QRect rect;
    double points;
    bool bold;
  } cases[] = {
      {LH1, band(1700, 10300, 3200, 4400), 26, true},   {LH2, band(1700, 10300, 4400, 5600), 26, true},
      {LT1, band(1700, 10300, 5800, 6600), 18, true},   {LT2, band(1700, 10300, 6800, 7600), 18, true},
      {LM1, band(1700, 10300, 7700, 8400), 16, false},  {LM8, band(1700, 10300, 12500, 13200), 16, false},
      {LB1, band(1700, 10300, 13300, 14150), 18, true}, {LB2, band(1700, 10300, 14150, 15000), 18, true},
  };
  for (const auto& c : cases) {
    const PageOp* op = textOp(doc, 0, v[c.value]);
    ASSERT_TRUE(op) << c.value;
    EXPECT_EQ(op->rect(), c.rect) << c.value;
    EXPECT_EQ(doc.style(op->style).font.points, c.points) << c.value;
    EXPECT_EQ(doc.style(op->style).font.bold, c.bold) << c.value;
  }
  EXPECT_EQ(doc.style(textOp(doc, 0, "middle 3")->style).font.colour, TabCouleurs[4].colour);
  EXPECT_EQ(ops(doc, 0, PageOp::TextInRect).size(), 14u);
}

TEST_F(AfficheTest, TheBannerCrossesHighOrLowOrNotAtAll) {
  const struct {
    const char* shown;
    const char* position;
    int firstY; // 0: no banner
  } cases[] = {{"oui", "ht", 5700}, {"oui", "bs", 7200}, {"oui", "", 0}, {"non", "ht", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    doc.clear();
    doc.beginDoc();
    QStringList v = samplePoster();
    v[TDAFF] = c.shown;
    v[TDPOS] = c.position;
    v[TDCBXCL] = "5";
    v[LBCBXFT] = "Unknown Font"; // the bottom lines then show the canvas's Arial
    drawSmallPoster(doc.canvas(), v, 0, 0, {"Arial"});
    doc.endDoc();
    const auto banner = ops(doc, 0, PageOp::RotatedText);
    if (c.firstY == 0) {
      EXPECT_TRUE(banner.empty());
      continue;
    }
    ASSERT_EQ(banner.size(), 2u);
    EXPECT_EQ(QPoint(banner[0].left, banner[0].top), QPoint(300, c.firstY));
    EXPECT_EQ(QPoint(banner[1].left, banner[1].top), QPoint(300, c.firstY + 800));
    EXPECT_EQ(banner[0].text, "Entrée");
    EXPECT_EQ(banner[0].a, 342);
    EXPECT_EQ(doc.style(banner[0].style).font.points, 14);
    EXPECT_EQ(doc.style(banner[0].style).font.colour, TabCouleurs[5].colour);
    EXPECT_EQ(doc.style(textOp(doc, 0, "bottom 1")->style).font.family, "Arial");
  }
}

TEST_F(AfficheTest, SmallLayoutPrintsFourToAPageWithCropMarks) {
  QList<RecordingProgress::Step> steps;
  context.pageText = "Page ";
  context.progress = [&](const QString& text, int position, int) { steps.push_back({text, position}); };
  QStringList empty = emptyValues();
  empty[LBDIV1] = kSmall;
  layoutSmallPosters(doc, empty, 5, context);
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_FALSE(doc.isOpen());
  // An empty poster draws nothing but its crop marks.
  EXPECT_EQ(doc.page(0).ops.size(), 32u);
  EXPECT_EQ(lines(doc, 0).size(), 32u);
  const std::vector<QRect> last = lines(doc, 1);
  const std::vector<QRect> expected = {
      {QPoint(1100, 3000), QPoint(1900, 3000)},   {QPoint(10100, 3000), QPoint(10900, 3000)},
      {QPoint(1100, 15000), QPoint(1900, 15000)}, {QPoint(10100, 15000), QPoint(10900, 15000)},
      {QPoint(1500, 2500), QPoint(1500, 3500)},   {QPoint(1500, 14500), QPoint(1500, 15500)},
      {QPoint(10500, 2500), QPoint(10500, 3500)}, {QPoint(10500, 14500), QPoint(10500, 15500)}};
  EXPECT_EQ(last, expected);
  EXPECT_EQ(doc.style(doc.page(1).ops[0].style).penWidth, 20);

  layoutSmallPosters(doc, samplePoster(), 4, context);
  ASSERT_EQ(doc.pageCount(), 1);
  std::vector<QPoint> origins;
  for (const PageOp& op : ops(doc, 0, PageOp::TextInRect))
    if (op.text == "SOIREE - LOTO") origins.push_back(QPoint(op.left - 200, op.top - 200));
  EXPECT_EQ(origins, (std::vector<QPoint>{{1500, 3000}, {10500, 3000}, {1500, 15000}, {10500, 15000}}));
  EXPECT_EQ(doc.style(textOp(doc, 0, "SOIREE - LOTO")->style).penWidth, 50);

  ASSERT_EQ(steps.size(), 9);
  EXPECT_EQ(steps[4].text, "Page 2 / 2.");
  EXPECT_EQ(steps[4].position, 2);
}

TEST_F(AfficheTest, LargeLayoutPrintsOnePosterAPageWithoutBannerOrExtraLines) {
  QStringList v = samplePoster();
  v[LBDIV1] = kLarge;
  v[LH1] = "LOTO", v[LT1] = "Club", v[LM2] = "Lots", v[LB1] = "Info";
  layoutLargePosters(doc, v, 3, context);
  ASSERT_EQ(doc.pageCount(), 3);
  for (int page = 0; page < 3; ++page) {
    EXPECT_TRUE(ops(doc, page, PageOp::RotatedText).empty());
    EXPECT_TRUE(ops(doc, page, PageOp::Line).empty());
    QStringList texts;
    for (const PageOp& op : ops(doc, page, PageOp::TextInRect))
      texts << op.text;
    EXPECT_EQ(texts,
              QStringList({"LOTO", "Salle des fêtes", "Club", "23 Septembre", "middle 1", "Lots", "Info"}));
  }
  const struct {
    const char* text;
    QRect rect;
    double points;
  } cases[] = {{"LOTO", band(700, 20500, 500, 5300), 126},
               {"Club", band(700, 20500, 10300, 14300), 93},
               {"Lots", band(700, 20500, 22300, 26300), 101},
               {"Info", band(700, 20500, 26300, 28900), 58}};
  for (const auto& c : cases) {
    const PageOp* op = textOp(doc, 2, c.text);
    EXPECT_EQ(op->rect(), c.rect) << c.text;
    EXPECT_EQ(doc.style(op->style).font.points, c.points) << c.text;
  }
}

TEST_F(AfficheTest, ALineWiderThanItsBandIsDrawnSmallerToFit) {
  QStringList v = samplePoster();
  v[LH2] = "Grand loto du comité des fêtes";
  layoutLargePosters(doc, v, 1, context);
  const PageOp* op = textOp(doc, 0, v[LH2]);
  ASSERT_TRUE(op);
  const platform::PageFont font = doc.style(op->style).font;
  EXPECT_LT(font.points, 126);
  EXPECT_GT(font.points, 20);
  EXPECT_LE(QFontMetricsF(platform::pageQFont(font)).horizontalAdvance(v[LH2]), op->rect().width());
  // The next line starts again from its zone's size.
  EXPECT_EQ(doc.style(textOp(doc, 0, "Comité")->style).font.points, 93);
}

// A line of 80 characters in a small poster's band of 8 pt text is set no smaller than
// 6 pt: the smallest type that reads; what still overflows is cut short with "…", and the
// layout counts it, for the print window to say so. Lines that fit count nothing.
TEST_F(AfficheTest, ALongLineStopsShrinkingAtTheSmallestType) {
  EXPECT_EQ(layoutSmallPosters(doc, samplePoster(), 1, context), 0);
  doc.clear();
  QStringList v = samplePoster();
  v[LM1] = QString(80, u'M');
  v[LMTT] = "8";
  EXPECT_EQ(layoutSmallPosters(doc, v, 5, context), 1) << "one line of the poster, however many copies";
  std::optional<PageOp> op;
  for (const PageOp& text : ops(doc, 0, PageOp::TextInRect))
    if (text.text.startsWith("MMMMMMMMMM")) op = text;
  ASSERT_TRUE(op);
  EXPECT_EQ(doc.style(op->style).font.points, 6);
  EXPECT_LE(op->a, op->rect().width());
  EXPECT_TRUE(op->text.endsWith(u'…')) << op->text.toStdString();
}
