// Writes the twenty built-in presentation models that the program carries, one file per
// resource ("MdResourceLT_1.dat" ...), into the folder given as the only argument.
//
// Values fixed by the model table: game, orientation, number of cards, card size and
// position, cell size, coupon switch, and the telling values of each model. Common to all:
// paper "A4", construction mode "1" unless noted, text mode "2", card texts Arial 10 bold
// black, cell numbers Arial bold black 24 points unless noted, backgrounds "$00FCFCFC",
// lines black of 5 tenths, no picture element, card elements 1 to n labelled "Carte%d".
//
// Values derived here rather than chosen:
// - mode "1": cells and intervals follow from the card size by the card-first
//   recomputation of the element frame (deriveCardFirst); for every base model this
//   reproduces the cell sizes and intervals of the table;
// - mode "2": the card size follows from the cells and intervals (deriveCellsFirst).
//
// Values chosen here (the table leaves them open), so that each model prints cleanly:
// - a coupon switch the table does not give is left empty (no coupon): a coupon moves its
//   card 50 mm to the right, and on those cards it would run off the page;
// - the model-level values (orientation, paper, game, construction mode) are repeated in
//   all 35 records; free slots carry nothing else; record 0 is a clean placeholder;
// - the mode "2" models give their intervals so the card reaches the table's size:
//   "Modèle 4" ends of 9 mm and gaps of 6 mm across, ends of 4 mm and gaps of 12 mm down
//   (room for its 18-point texts); "Modèle 5" 2 mm ends and gaps across, ends of 2 mm and
//   gaps of 5 mm down, with 6-point texts, the height of its 3-mm text lines;
// - colours of the personalised models, named where the table names them; the others
//   are light tints that keep black or coloured numbers readable;
// - "Personnalisation Loto - Modèle 5": coupon "N" on elements 1 to 14, empty on 15 and 16;
// - "Personnalisation Bingo - Modèle 3": element 1 in text mode "1" with no card lines of
//   its own (a top line would draw its text frame into the next card, 5 mm below) and the
//   coupon lines "B I N G O" and "N° #"; numbers "clPurple", "clTeal" and "clNavy".
//
// Limits of the fixed values, left as they are: with card texts, the bingo text frame (19 mm
// under a card) of "6 Grilles par page" reaches into the next card and, under the last
// row, 8 mm past the page; that of "Personnalisation Bingo - Modèle 3" reaches into the
// next card and 10 mm past the page, and that of "Personnalisation Bingo - Modèle 1" 2 mm
// past the page. "Personnalisation Loto - Modèle 2" sets 12-point texts on its second
// card, whose derived text lines are 3 mm high: descenders are clipped. Card places and
// sizes, cells, text mode and font sizes are all given for these models.
#include "models/CardSizes.h"
#include "models/TPresPers.h"
#include "platform/RecordFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <functional>
#include <vector>

using namespace models::tprespers;

namespace {

const QString Black = QStringLiteral("$00000000");
const QString Light = QStringLiteral("$00FCFCFC");

struct Card {
  int left, top, length, width;
  QString coupon = QString(); // TxtCpnYN
  // Mode "2" only: cell length and width, intervals start/between/end across, then down.
  int cellLong = 0, cellLarg = 0, hd = 0, hi = 0, vd = 0, vi = 0;
};

struct ModelPlan {
  const char* resource;
  const char* kind; // "LT" or "BNG"
  bool landscape;
  std::vector<Card> cards;
  std::function<void(Model&)> touch = [](Model&) {}; // the model's telling values
  char mode = '1';
  const char* label = "Carte%1";
};

Model build(const ModelPlan& s) {
  Model m;
  const bool bingo = QLatin1String(s.kind) == QLatin1String("BNG");
  for (int n = 1; n <= ElementCount; ++n) {
    Element& e = m[n];
    e.setText(IdPres, QString::number(n));
    e.setText(Orientation, s.landscape ? "Pays" : "Port");
    e.setText(SensCartCase1CaseCart2, QString(QLatin1Char(s.mode)));
    e.setText(FormatPageA4A3, "A4");
    e.setText(TypeLtBng, s.kind);
    if (n > static_cast<int>(s.cards.size())) continue;

    const Card& c = s.cards[static_cast<std::size_t>(n - 1)];
    e.setText(CarteOuImageCI, "C");
    e.setText(CarteOuImageVisibleYN, "Y");
    e.setText(CarteOuImageVisibleYNB, "Y");
    e.setText(ValidePourImpressYN, "Y");
    e.setText(SpecialOYH, QString::fromLatin1(s.label).arg(n));
    e.setText(SpeTxtComtYN, "2");
    e.setText(TxtCpnYN, c.coupon);
    e.setNumber(TxtComtTxTaille, 10);
    e.setText(TxtComtTxPolice, "Arial");
    e.setText(TxtComtTxCouleur, Black);
    e.setText(TxtComtTxGrasYN, "Y");
    e.setNumber(TxtCasesNmTaille, 24);
    e.setText(TxtCasesNmPolice, "Arial");
    e.setText(TxtCasesNmCouleur, Black);
    e.setText(TxtCasesNmGrasYN, "Y");
    for (Field f : {FondClrCasesVides, FondClrCasesNumer, FondClrCarteSeule})
      e.setText(f, Light);
    e.setText(TraitsCasesClr, Black);
    e.setText(TraitsCarteClr, Black);
    e.setNumber(TraitsCasesTaille, 5);
    e.setNumber(TraitsCarteTaille, 5);
    if (s.mode == '1') {
      e.setNumber(CarteLeftDmr, c.left);
      e.setNumber(CarteTopDmr, c.top);
      e.setNumber(CarteLong, c.length);
      e.setNumber(CarteLarg, c.width);
      models::deriveCardFirst(e, bingo);
    } else {
      e.setNumber(CarteLeftDmrB, c.left);
      e.setNumber(CarteTopDmrB, c.top);
      e.setNumber(CasesCsCtLongB, c.cellLong);
      e.setNumber(CasesCsCtLargB, c.cellLarg);
      e.setNumber(CartHrzIntervDmrB, c.hd);
      e.setNumber(CartHrzIntervB, c.hi);
      e.setNumber(CartHrzIntervFinB, c.hd);
      e.setNumber(CartVrtIntervDmrB, c.vd);
      e.setNumber(CartVrtIntervB, c.vi);
      e.setNumber(CartVrtIntervFinB, c.vd);
      models::deriveCellsFirst(e, bingo);
    }
  }
  s.touch(m);
  return m;
}

// Cards of one size in rows and columns, filled row by row.
std::vector<Card> grid(std::initializer_list<int> lefts, std::initializer_list<int> tops, int length,
                       int width, const QString& coupon = QString()) {
  std::vector<Card> cards;
  for (int top : tops)
    for (int left : lefts)
      cards.push_back({left, top, length, width, coupon});
  return cards;
}

void each(Model& m, int count, const std::function<void(Element&)>& f) {
  for (int n = 1; n <= count; ++n)
    f(m[n]);
}

std::vector<ModelPlan> plans() {
  std::vector<ModelPlan> all;
  // Base loto models.
  all.push_back({"MdResourceLT_1", "LT", false, grid({33}, {35, 122, 210}, 145, 67)});
  all.push_back({"MdResourceLT_2", "LT", false, grid({20}, {35, 122, 210}, 120, 65, "Y")});
  all.push_back({"MdResourceLT_3", "LT", false, grid({30}, {12, 82, 152, 222}, 150, 65)});
  all.push_back({"MdResourceLT_4", "LT", false, grid({15}, {12, 82, 152, 222}, 131, 65, "Y")});
  all.push_back({"MdResourceLT_5", "LT", false, grid({20}, {35, 145}, 170, 80, "N"), [](Model& m) {
                   each(m, 2, [](Element& e) {
                     e.setNumber(TxtCasesNmTaille, 27);
                     e.setNumber(TraitsCarteTaille, 7);
                   });
                 }});
  all.push_back({"MdResourceLT_6", "LT", true, grid({12, 158}, {8, 70, 132}, 125, 60)});
  // Base bingo models.
  const auto numbers26 = [](Model& m) { each(m, 2, [](Element& e) { e.setNumber(TxtCasesNmTaille, 26); }); };
  all.push_back({"MdResourceBNG_1", "BNG", false, grid({50}, {15, 160}, 110, 110), numbers26});
  all.push_back({"MdResourceBNG_2", "BNG", false, grid({25}, {20, 155}, 110, 110, "Y"), numbers26});
  const std::vector<Card> three{{8, 10, 95, 90}, {105, 90, 95, 90}, {8, 175, 95, 90}};
  all.push_back({"MdResourceBNG_3", "BNG", false, three});
  all.push_back({"MdResourceBNG_4", "BNG", false, grid({8, 106}, {26, 170}, 95, 95)});
  all.push_back({"MdResourceBNG_5", "BNG", false, grid({8, 106}, {8, 103, 196}, 95, 90)});
  ModelPlan texts{"MdResourceBNG_6", "BNG", false, three};
  texts.label = "Card%1";
  all.push_back(texts);

  // Personalised loto models.
  all.push_back({"MdResourceL_1", "LT", false, grid({20}, {35, 145}, 170, 80, "N"), [](Model& m) {
                   each(m, 2, [](Element& e) {
                     e.setNumber(TxtCasesNmTaille, 27);
                     e.setNumber(TraitsCarteTaille, 10);
                     e.setText(FondClrCasesNumer, "clSilver");
                     e.setText(FondClrCasesVides, "clWhite");
                     e.setText(TraitsCarteClr, "clNavy");
                   });
                   m[1].setText(TxtCasesNmCouleur, "clRed");
                   m[1].setText(FondClrCarteSeule, "$00D7EBFA"); // light peach
                   m[1].setText(SpeTxtComtYN, "");
                   m[2].setText(TxtCasesNmCouleur, "clNavy");
                   m[2].setText(FondClrCarteSeule, "$00FAEBD7"); // light blue
                 }});
  all.push_back({"MdResourceL_2",
                 "LT",
                 false,
                 {{25, 8, 160, 85}, {45, 110, 120, 60}, {20, 184, 120, 60, "Y"}},
                 [](Model& m) {
                   m[1].setNumber(TxtCasesNmTaille, 30);
                   m[2].setNumber(TxtComtTxTaille, 12);
                   each(m, 3, [](Element& e) { e.setText(FondClrCasesVides, "$00FAE6D2"); }); // light blue
                 }});
  all.push_back({"MdResourceL_3", "LT", true, {{70, 8, 156, 78}, {88, 112, 120, 60, "N"}}, [](Model& m) {
                   m[1].setNumber(TxtCasesNmTaille, 28);
                   each(m, 2, [](Element& e) { e.setText(FondClrCasesNumer, "$00C8F0FF"); }); // light yellow
                 }});
  ModelPlan single{
      "MdResourceL_4", "LT", true, {{7, 22, 0, 0, QString(), 24, 45, 9, 6, 4, 12}}, [](Model& m) {
        m[1].setNumber(TxtCasesNmTaille, 48);
        m[1].setNumber(TxtComtTxTaille, 18);
        m[1].setNumber(TraitsCarteTaille, 10);
        m[1].setNumber(TraitsCasesTaille, 8);
      }};
  single.mode = '2';
  all.push_back(single);
  std::vector<Card> small;
  for (int top : {8, 40, 72, 104, 136, 168, 200, 234})
    for (int left : {11, 115})
      small.push_back({left, top, 0, 0, small.size() < 14 ? "N" : "", 7, 5, 2, 2, 2, 5});
  ModelPlan sixteen{"MdResourceL_5", "LT", false, small, [](Model& m) {
                      each(m, 16, [](Element& e) {
                        e.setNumber(TxtCasesNmTaille, 10);
                        e.setNumber(TxtComtTxTaille, 6);
                      });
                    }};
  sixteen.mode = '2';
  all.push_back(sixteen);

  // Personalised bingo models.
  all.push_back({"MdResourceB_1", "BNG", false, grid({50}, {25, 170}, 110, 110), [](Model& m) {
                   each(m, 2, [](Element& e) {
                     e.setText(FondClrCarteSeule, "clSilver");
                     e.setText(FondClrCasesNumer, "$00FFF8F0"); // very light blue
                     e.setText(TxtCasesNmCouleur, "clBlue");
                   });
                 }});
  all.push_back({"MdResourceB_2",
                 "BNG",
                 false,
                 {{44, 10, 122, 122}, {8, 170, 90, 90}, {111, 170, 90, 90, "N"}},
                 [](Model& m) {
                   m[1].setNumber(TxtCasesNmTaille, 24);
                   each(m, 3, [](Element& e) {
                     e.setText(FondClrCarteSeule, "$00FFF0E0"); // light blue
                     e.setText(FondClrCasesNumer, "clNavy");
                     e.setText(TxtCasesNmCouleur, "clWhite");
                     e.setText(TraitsCasesClr, "clWhite");
                   });
                   m[2].setNumber(TxtCasesNmTaille, 22);
                   m[3].setNumber(TxtCasesNmTaille, 22);
                 }});
  all.push_back({"MdResourceB_3", "BNG", false, grid({33}, {8, 103, 198}, 95, 90, "Y"), [](Model& m) {
                   m[1].setText(SpeTxtComtYN, "1");
                   m[1].setText(TxtCpnLgn1, "B I N G O");
                   m[1].setText(TxtCpnLgn2, QStringLiteral("N° #"));
                   m[1].setText(TxtCasesNmCouleur, "clPurple");
                   m[2].setText(TxtCasesNmCouleur, "clTeal");
                   m[3].setText(TxtCasesNmCouleur, "clNavy");
                 }});
  return all;
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  for (const ModelPlan& s : plans()) {
    const Model model = build(s);
    std::vector<platform::Record> records;
    for (int place = 0; place < RecordCount; ++place)
      records.push_back(GenerePresentationRetourModele(model, place));
    QString error;
    const QString path = folder + u'/' + QLatin1String(s.resource) + QLatin1String(".dat");
    if (!platform::RecordFile(path, layout()).create(records, &error)) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
      return 1;
    }
  }
  return 0;
}
