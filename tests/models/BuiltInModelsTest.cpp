/*
 * Checks the presentation models that installBuiltInModels writes. A hand-kept table gives, per
 * resource, the game kind, orientation, mode, the number size of card 1, and each card's place,
 * size, cells and coupon. The first test reads every installed file back through PresModelStore
 * and compares each element with the table, with mode "2" switching to the B fields. The other
 * tests spot-check values outside the table, compare installed bytes, show which files a second
 * install brings back, and check base names and paths in French. The fixture clears EcrFichMdl
 * before and after each test, so no test sees what another test's install stored there.
 */
#include "models/BaseModelFields.h"
#include "models/ModelInstaller.h"
#include "models/PresModelStore.h"

#include "ModelFixture.h"
#include "shell/SettingsStore.h"

#include <QFile>

using namespace models::tprespers;
using models::BuiltInModel;

namespace {

// One expected card: its left and top margins, its length and width, the two cell sizes, and the
// expected TxtCpnYN text, which is empty when the card has no coupon.
struct CardRow {
  int left, top, length, width, cellLong, cellLarg;
  const char* coupon;
};

// One built-in model. cards is in element order, and every element past its size must hold no
// card.
struct ModelRow {
  const char* resource;
  const char* kind;
  const char* orientation;
  const char* mode;
  int numberSize; // of card 1
  std::vector<CardRow> cards;
};

// The table of built-in models: page, cards with their size, place, cells and coupon.
std::vector<CardRow> cards(std::initializer_list<int> lefts, std::initializer_list<int> tops, int l, int w,
                           int cl, int cw, const char* coupon = "") {
  // Lays cards out in reading order: each top in turn, with every left for that top. For example,
  // lefts {12, 158} and tops {8, 70, 132} give (12,8), (158,8), (12,70) … six cards, and element n
  // is entry n - 1.
  std::vector<CardRow> rows;
  for (int top : tops)
    for (int left : lefts)
      rows.push_back({left, top, l, w, cl, cw, coupon});
  return rows;
}

// Three cards that sit on no grid, since the second one is further right and lower; shared by
// BNG_3 and BNG_6.
const std::vector<CardRow> Bng3{
    {8, 10, 95, 90, 15, 12, ""}, {105, 90, 95, 90, 15, 12, ""}, {8, 175, 95, 90, 15, 12, ""}};

std::vector<ModelRow> table() {
  // 2 lefts by 8 tops make the 16 cards of L_5. All of them have coupon "N" except the last two,
  // indices 14 and 15, whose coupon is emptied next.
  std::vector<CardRow> small = cards({11, 115}, {8, 40, 72, 104, 136, 168, 200, 234}, 83, 29, 7, 5, "N");
  small[14].coupon = small[15].coupon = "";
  return {
      {"MdResourceLT_1", "LT", "Port", "1", 24, cards({33}, {35, 122, 210}, 145, 67, 13, 16)},
      {"MdResourceLT_2", "LT", "Port", "1", 24, cards({20}, {35, 122, 210}, 120, 65, 11, 15, "Y")},
      {"MdResourceLT_3", "LT", "Port", "1", 24, cards({30}, {12, 82, 152, 222}, 150, 65, 13, 15)},
      {"MdResourceLT_4", "LT", "Port", "1", 24, cards({15}, {12, 82, 152, 222}, 131, 65, 12, 15, "Y")},
      {"MdResourceLT_5", "LT", "Port", "1", 27, cards({20}, {35, 145}, 170, 80, 15, 19, "N")},
      {"MdResourceLT_6", "LT", "Pays", "1", 24, cards({12, 158}, {8, 70, 132}, 125, 60, 11, 14)},
      {"MdResourceBNG_1", "BNG", "Port", "1", 26, cards({50}, {15, 160}, 110, 110, 17, 14)},
      {"MdResourceBNG_2", "BNG", "Port", "1", 26, cards({25}, {20, 155}, 110, 110, 17, 14, "Y")},
      {"MdResourceBNG_3", "BNG", "Port", "1", 24, Bng3},
      {"MdResourceBNG_4", "BNG", "Port", "1", 24, cards({8, 106}, {26, 170}, 95, 95, 15, 12)},
      {"MdResourceBNG_5", "BNG", "Port", "1", 24, cards({8, 106}, {8, 103, 196}, 95, 90, 15, 12)},
      {"MdResourceBNG_6", "BNG", "Port", "1", 24, Bng3},
      {"MdResourceL_1", "LT", "Port", "1", 27, cards({20}, {35, 145}, 170, 80, 15, 19, "N")},
      {"MdResourceL_2",
       "LT",
       "Port",
       "1",
       30,
       {{25, 8, 160, 85, 14, 20, ""}, {45, 110, 120, 60, 11, 14, ""}, {20, 184, 120, 60, 11, 14, "Y"}}},
      {"MdResourceL_3",
       "LT",
       "Pays",
       "1",
       28,
       {{70, 8, 156, 78, 14, 18, ""}, {88, 112, 120, 60, 11, 14, "N"}}},
      {"MdResourceL_4", "LT", "Pays", "2", 48, {{7, 22, 282, 167, 24, 45, ""}}},
      {"MdResourceL_5", "LT", "Port", "2", 10, small},
      {"MdResourceB_1", "BNG", "Port", "1", 24, cards({50}, {25, 170}, 110, 110, 17, 14)},
      {"MdResourceB_2",
       "BNG",
       "Port",
       "1",
       24,
       {{44, 10, 122, 122, 19, 16, ""}, {8, 170, 90, 90, 14, 12, ""}, {111, 170, 90, 90, 14, 12, "N"}}},
      {"MdResourceB_3", "BNG", "Port", "1", 24, cards({33}, {8, 103, 198}, 95, 90, 15, 12, "Y")},
  };
}

// Looks up a row's resource among the built-in list. A resource that is not there throws with its
// name, so a table row without a model fails the test instead of comparing nothing.
const BuiltInModel& builtIn(const char* resource) {
  for (const BuiltInModel& m : models::builtInModels())
    if (QLatin1String(m.resource) == QLatin1String(resource)) return m;
  throw std::logic_error(resource);
}

class BuiltInModelsTest : public ::testing::Test {
protected:
  void SetUp() override { SupprimerValeurReg("EcrFichMdl"); }
  void TearDown() override { SupprimerValeurReg("EcrFichMdl"); }
};

} // namespace

TEST_F(BuiltInModelsTest, EachModelReadsBackWithItsTableValues) {
  ModelFolders env;
  // Each file is then read under the model's english name plus ".dat".
  models::installBuiltInModels(env.services, env.services);
  const models::PresModelStore store(env.services, env.services);
  for (const ModelRow& row : table()) {
    SCOPED_TRACE(row.resource);
    const BuiltInModel& b = builtIn(row.resource);
    Model m;
    // ASSERT ends the whole test at the first model that cannot be read.
    ASSERT_EQ(store.LectFichPresentation(b.english + ".dat", m), models::ReadResult::Read);
    EXPECT_EQ(m.STR_GLB_CHEM_LT_BNG, row.kind);
    // Mode "2" models keep their card fields in the B variants, which the checks below select with
    // two.
    const bool two = QLatin1String(row.mode) == QLatin1String("2");
    EXPECT_EQ(m[1].number(TxtCasesNmTaille), row.numberSize);
    for (int n = 1; n <= ElementCount; ++n) {
      SCOPED_TRACE(n);
      const Element& e = m[n];
      EXPECT_EQ(e.text(Orientation), row.orientation);
      EXPECT_EQ(e.text(FormatPageA4A3), "A4");
      EXPECT_EQ(e.text(TypeLtBng), row.kind);
      EXPECT_EQ(e.text(SensCartCase1CaseCart2), row.mode);
      // Elements beyond the row's cards must hold no card and no image.
      if (n > static_cast<int>(row.cards.size())) {
        EXPECT_EQ(e.text(CarteOuImageCI), "");
        continue;
      }
      const CardRow& c = row.cards[static_cast<std::size_t>(n - 1)];
      EXPECT_EQ(e.text(CarteOuImageCI), "C");
      EXPECT_EQ(e.text(ValidePourImpressYN), "Y");
      EXPECT_EQ(e.text(two ? CarteOuImageVisibleYNB : CarteOuImageVisibleYN), "Y");
      EXPECT_EQ(e.text(TxtCpnYN), c.coupon);
      EXPECT_EQ(e.number(two ? CarteLeftDmrB : CarteLeftDmr), c.left);
      EXPECT_EQ(e.number(two ? CarteTopDmrB : CarteTopDmr), c.top);
      EXPECT_EQ(e.number(two ? CarteLongB : CarteLong), c.length);
      EXPECT_EQ(e.number(two ? CarteLargB : CarteLarg), c.width);
      EXPECT_EQ(e.number(two ? CasesCsCtLongB : CasesCsCtLong), c.cellLong);
      EXPECT_EQ(e.number(two ? CasesCsCtLargB : CasesCsCtLarg), c.cellLarg);
      EXPECT_EQ(e.text(TxtCasesNmPolice), "Arial");
      // Every model names element n "Carte" followed by n, except BNG_6, which uses "Card"
      // followed by n.
      EXPECT_EQ(e.text(SpecialOYH),
                QString::fromLatin1(
                    QLatin1String(row.resource) == QLatin1String("MdResourceBNG_6") ? "Card%1" : "Carte%1")
                    .arg(n));
    }
  }
}

TEST_F(BuiltInModelsTest, TellingValuesOfTheTable) {
  ModelFolders env;
  models::installBuiltInModels(env.services, env.services);
  const models::PresModelStore store(env.services, env.services);
  // The read result is not checked here, because the first test already asserts that every model
  // reads.
  const auto read = [&](const char* resource) {
    Model m;
    store.LectFichPresentation(builtIn(resource).english + ".dat", m);
    return m;
  };
  // Intervals across (start/between/end) and down (start/between).
  const struct {
    const char* resource;
    int hd, hi, hf, vd, vi;
  } intervals[] = {{"MdResourceLT_1", 6, 2, 6, 4, 6}, {"MdResourceLT_2", 2, 2, 2, 4, 6},
                   {"MdResourceLT_3", 4, 3, 4, 4, 6}, {"MdResourceLT_4", 4, 2, 4, 4, 6},
                   {"MdResourceLT_6", 5, 2, 5, 4, 5}, {"MdResourceBNG_3", 4, 3, 4, 4, 2},
                   {"MdResourceBNG_4", 4, 3, 4, 6, 2}};
  for (const auto& i : intervals) {
    SCOPED_TRACE(i.resource);
    // Intervals are checked on element 1 only.
    const Element e = read(i.resource)[1];
    EXPECT_EQ(e.number(CartHrzIntervDmr), i.hd);
    EXPECT_EQ(e.number(CartHrzInterv), i.hi);
    EXPECT_EQ(e.number(CartHrzIntervFin), i.hf);
    EXPECT_EQ(e.number(CartVrtIntervDmr), i.vd);
    EXPECT_EQ(e.number(CartVrtInterv), i.vi);
  }
  // Values of LT_1's element 2, followed by single values of other models that differ from it.
  const Element base = read("MdResourceLT_1")[2];
  EXPECT_EQ(base.text(SpeTxtComtYN), "2");
  EXPECT_EQ(base.text(TxtComtTxCouleur), "$00000000");
  EXPECT_EQ(base.text(TxtComtTxGrasYN), "Y");
  EXPECT_EQ(base.number(TxtComtTxTaille), 10);
  EXPECT_EQ(base.text(FondClrCarteSeule), "$00FCFCFC");
  EXPECT_EQ(base.number(TraitsCarteTaille), 5);
  // The card line size differs by model: 5 on LT_1's element 2, 7 on LT_5, and 10 on L_1 and L_4.
  EXPECT_EQ(read("MdResourceLT_5")[1].number(TraitsCarteTaille), 7);

  const Model l1 = read("MdResourceL_1");
  // L_1 leaves SpeTxtComtYN empty where LT_1's element 2 holds "2".
  EXPECT_EQ(l1[1].text(SpeTxtComtYN), "");
  EXPECT_EQ(l1[1].text(FondClrCasesNumer), "clSilver");
  EXPECT_EQ(l1[1].text(TxtCasesNmCouleur), "clRed");
  EXPECT_EQ(l1[2].text(TxtCasesNmCouleur), "clNavy");
  EXPECT_EQ(l1[1].number(TraitsCarteTaille), 10);
  EXPECT_EQ(read("MdResourceL_2")[2].number(TxtComtTxTaille), 12);
  EXPECT_EQ(read("MdResourceL_3")[2].number(TxtCasesNmTaille), 24);
  const Element l4 = read("MdResourceL_4")[1];
  EXPECT_EQ(l4.number(TxtComtTxTaille), 18);
  EXPECT_EQ(l4.number(TraitsCarteTaille), 10);
  EXPECT_EQ(l4.number(TraitsCasesTaille), 8);
  EXPECT_EQ(read("MdResourceB_1")[1].text(FondClrCarteSeule), "clSilver");
  EXPECT_EQ(read("MdResourceB_1")[1].text(TxtCasesNmCouleur), "clBlue");
  const Model b2 = read("MdResourceB_2");
  EXPECT_EQ(b2[1].text(TxtCasesNmCouleur), "clWhite");
  EXPECT_EQ(b2[2].number(TxtCasesNmTaille), 22);
  const Model b3 = read("MdResourceB_3");
  EXPECT_EQ(b3[1].text(SpeTxtComtYN), "1");
  EXPECT_EQ(b3[2].text(SpeTxtComtYN), "2");
  EXPECT_EQ(b3[1].text(TxtCasesNmCouleur), "clPurple");
  EXPECT_EQ(b3[2].text(TxtCasesNmCouleur), "clTeal");
}

TEST_F(BuiltInModelsTest, BaseModelsComeBackAndExamplesAreWrittenOnce) {
  // Installed in French, so each file lands under its french name in the loto or bingo folder,
  // chosen by kind.
  ModelFolders env("Frc");
  models::installBuiltInModels(env.services, env.services);
  // A first install leaves "ok" in EcrFichMdl.
  EXPECT_EQ(LireValeurReg("EcrFichMdl"), "ok");
  for (const BuiltInModel& m : models::builtInModels()) {
    const QString path = QLatin1String(m.kind) == QLatin1String("LT") ? env.loto(m.french + ".dat")
                                                                      : env.bingo(m.french + ".dat");
    const QByteArray bytes = TempFolder::read(path);
    // Every installed file is 25272 bytes long and equal to builtInModelBytes for its model.
    EXPECT_EQ(bytes.size(), 25272) << m.resource;
    EXPECT_EQ(bytes, models::builtInModelBytes(m)) << m.resource;
  }
  // Before the second install, two models are removed and one is renamed to upper case and given
  // the content "mine".
  ASSERT_TRUE(QFile::remove(env.loto("3 Cartes par page.dat")));
  ASSERT_TRUE(QFile::remove(env.bingo("Personnalisation Bingo - Modèle 2.dat")));
  // A user's file under another spelling is the model already and stays as it is.
  ASSERT_TRUE(QFile::rename(env.loto("4 Cartes par page.dat"), env.loto("4 CARTES PAR PAGE.dat")));
  env.tmp.write("CorvantaPlus2B/PresentationPers/4 CARTES PAR PAGE.dat", "mine");

  models::installBuiltInModels(env.services, env.services);
  // The second install writes the removed "3 Cartes par page" again but not the removed bingo
  // model. It also adds no file under the original spelling next to the renamed one, leaves that
  // file's content as "mine", and posts no notice.
  EXPECT_TRUE(QFile::exists(env.loto("3 Cartes par page.dat")));
  EXPECT_FALSE(QFile::exists(env.bingo("Personnalisation Bingo - Modèle 2.dat")));
  EXPECT_FALSE(QFile::exists(env.loto("4 Cartes par page.dat")));
  EXPECT_EQ(TempFolder::read(env.loto("4 CARTES PAR PAGE.dat")), "mine");
  EXPECT_TRUE(env.notices.seen().isEmpty());
}

TEST(BaseModelFieldsTest, NamesAndPathsInTheInterfaceLanguage) {
  ModelFolders french(QStringLiteral("Frc"));
  // Checked before the base files are opened, the naming posts exactly one creation error.
  models::ControleNommageVariableBases(french.services, french.services, french.services);
  ASSERT_EQ(french.notices.texts(), QStringList{"ERREUR CREATION - POSITION FICHIER DE BASE"});
  french.notices.clear();

  // After OuvertureMajFichBase the same check posts nothing, and the base names, the ".dat" names
  // and the paths are the French ones.
  models::OuvertureMajFichBase(french.services, french.services);
  models::ControleNommageVariableBases(french.services, french.services, french.services);
  EXPECT_TRUE(french.notices.seen().isEmpty());
  EXPECT_EQ(french.services.BSLT_NRM.name, QStringLiteral("3 Cartes par page"));
  EXPECT_EQ(french.services.BSLT_CPN4.nameDat, QStringLiteral("4 Cartes par page - coupons.dat"));
  EXPECT_EQ(french.services.BSBNG_CPN.path, french.bingo("2 Grilles par page - coupons"));
  EXPECT_EQ(french.services.BSLT_NRM.pathDat, french.loto("3 Cartes par page.dat"));
  EXPECT_EQ(french.services.STR_NOMFICH_BSBNG_CPN6, QStringLiteral("6 Grilles par page"));
}
