// Every layout, read back from its recorded page operations: bar codes clear of every other
// ink, texts inside their boxes and apart, and everything on the paper, A4 and Letter.
#include "platform/PageInk.h"
#include "models/ModelInstaller.h"
#include "models/ModelRenderer.h"
#include "models/PresModelStore.h"
#include "platform/Ean13.h"
#include "printing/AfficheDrawing.h"
#include "printing/AfficheValues.h"
#include "printing/CardLayouts.h"
#include "printing/CardStyles.h"
#include "printing/TombolaFiles.h"
#include "printing/TombolaLayout.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/SharedOptions.h"

#include "support/CardPrintLines.h"
#include "support/FreshSettings.h"
#include "support/ModelFolders.h"
#include "support/PageOps.h"
#include "support/TempFolder.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>

using namespace platform;

namespace {

using Print = std::function<void(PageDocument&, CardBarCode&, const CardLayoutContext&)>;

// The card frames of a layout's first page, on A4 or on Letter.
using Frames = std::function<std::vector<QRect>(bool letter)>;

struct Layout {
  std::string name;
  Print print;
  int cards;
  // A fixed layout that a window prints codes on keeps the code of every card; a model may
  // leave some out.
  bool everyCode = true;
  // A fixed layout that no window prints codes on keeps its cards where pre-cut stock has
  // them, whatever room that leaves for codes.
  Frames frames = {};
};

using printing::cardlayout::rectMm;

std::vector<QRect> fourPerPageFrames(bool letter) {
  std::vector<QRect> out;
  for (int slot = 0; slot < 4; ++slot) {
    const double y = slot * (letter ? 64.5 : 70.2);
    out.push_back(rectMm(11, 205, y + 6.5, y + (letter ? 70 : 73)));
  }
  return out;
}

// Drawn on an A4 frame whatever the paper.
std::vector<QRect> styledFrames(bool) {
  return {rectMm(12, 200, 10, 96), rectMm(12, 200, 98, 184), rectMm(12, 200, 186, 272)};
}

std::vector<QRect> styledBingoFrames(bool) {
  std::vector<QRect> out;
  for (const double y : {0.0, 123.0})
    for (const double x : {0.0, 101.0})
      out.push_back(rectMm(x + 12, x + 94.5, y + 24, y + 135));
  return out;
}

// The texts a card carries at their longest: 65 characters, as the windows allow.
const QString kLongUpper =
    QStringLiteral("SUPER LOTO DU COMITE DES FETES - SAMEDI 20 H 30 - SALLE POLYVALENT");
const QString kLongLower =
    QStringLiteral("Voir >> pellandra.example - ouverture des portes a 19 h - buvette");

QStringList cards(bool bingo, int count) {
  return printLines(count, bingo ? printLine75 : printLine90,
                    {.coupon = QStringLiteral("C"),
                     .infA = kLongUpper,
                     .infB = kLongLower,
                     .infMA = QStringLiteral("Coupon du haut"),
                     .infMB = QStringLiteral("Coupon du bas")});
}

// The program's services with the built-in models installed, for the model layouts.
class Environment {
public:
  Environment() : services(QStringLiteral("Frc"), QStringLiteral("ZWK"), folder.path()) {
    clearSettings(); // the examples are installed once per settings
    makeModelFolders(services);
    models::installBuiltInModels(services, services);
  }
  TempFolder folder;
  ShellServices services;
};

Print throughModel(const Environment& env, const models::BuiltInModel& b, bool callerTexts) {
  return [&env, &b, callerTexts](PageDocument& doc, CardBarCode& barCode, const CardLayoutContext& context) {
    const models::PresModelStore store(env.services, env.services);
    models::tprespers::Model model;
    ASSERT_EQ(store.LectFichPresentation(b.french + ".dat", model), models::ReadResult::Read);
    models::RenderOptions options = models::RenderOptions::from(env.services, env.services);
    if (callerTexts) options.TxtCartHt = kLongUpper, options.TxtCartBas = kLongLower;
    if (context.barCodes)
      options.barCode = [&barCode](PageCanvas& canvas, const QRect& card, const QString& number) {
        barCode.draw(canvas, card, number);
      };
    const bool bingo = QLatin1String(b.kind) == QLatin1String("BNG");
    models::LancementImpressionLMI(doc, model, cards(bingo, 13), options);
  };
}

// Every card layout, each style font and every built-in model.
std::vector<Layout> cardLayouts(const Environment& env) {
  std::vector<Layout> out{
      {"four per page",
       [](PageDocument& doc, CardBarCode& code, const CardLayoutContext& c) {
         QStringList lines = cards(false, 9);
         lines[1] = printLine90(2, {.infA = kLongUpper, .infB = kLongLower}); // a card without its stub
         printing::layoutFourPerPage(doc, lines, c, code);
       },
       9, false, fourPerPageFrames},
      // The middle row of a sheet has no room above or below: its codes stand upright,
      // shortened, in the side margins.
      {"sheets of six",
       [](PageDocument& doc, CardBarCode& code, const CardLayoutContext& c) {
         printing::layoutSheetsOfSix(doc, cards(false, 13), kLongUpper, kLongLower, c, code);
       },
       13},
      // Codes without room above or below stand upright between the columns.
      {"bingo six per page",
       [](PageDocument& doc, CardBarCode& code, const CardLayoutContext& c) {
         printing::layoutBingoSixPerPage(doc, cards(true, 13), c, code);
       },
       13},
  };
  std::set<QString> fonts;
  for (int entry = 1; entry <= kStyleCount; ++entry) {
    const CardStyle& style = StylesPreDef()[std::size_t(entry)];
    if (!fonts.insert(style.NmPl + QString::number(style.NbElt)).second) continue;
    const std::string name = "style " + std::to_string(entry) + " " + style.NmPl.toStdString();
    // Coloured cards 2 mm apart: the codes stand shortened in the margins beside them.
    out.push_back({name,
                   [&style](PageDocument& doc, CardBarCode& code, const CardLayoutContext& c) {
                     printing::layoutStyled(doc, cards(false, 7), style, c, code);
                   },
                   7, false, styledFrames});
    out.push_back({name + " bingo",
                   [&style](PageDocument& doc, CardBarCode& code, const CardLayoutContext& c) {
                     printing::layoutStyledBingo(doc, cards(true, 9), style, c, code);
                   },
                   9, false, styledBingoFrames});
  }
  // Models whose cards touch may leave codes out: the print window says so before printing.
  for (const models::BuiltInModel& b : models::builtInModels()) {
    out.push_back({"model " + b.french.toStdString(), throughModel(env, b, false), 13, false});
    if (QLatin1String(b.kind) == QLatin1String("LT"))
      out.push_back({"model " + b.french.toStdString() + " with the edition's texts",
                     throughModel(env, b, true), 13, false});
  }
  return out;
}

CardLayoutContext layoutContext(bool barCodes) {
  CardLayoutContext context;
  context.barCodes = barCodes;
  context.programName = QStringLiteral("Pellandra");
  context.siteText = printing::cardlayout::printedAddress(SharedOptions().STR_NM_SITE);
  context.pageText = QStringLiteral("Page ");
  context.fontFolder = PELLANDRA_FONT_DIR;
  return context;
}

class PageInkTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* name : {"PrCol", "PrBl", "PrSz"})
      SupprimerValeurReg(name);
  }
  Environment env;
};

// The ink of every operation of a page but `skip`, with the operation's index.
std::vector<std::pair<std::size_t, QRect>> pageInk(const PageDocument& doc, int page) {
  PageInk reader(doc);
  std::vector<std::pair<std::size_t, QRect>> ink;
  const std::vector<PageOp>& all = doc.page(page).ops;
  for (std::size_t i = 0; i < all.size(); ++i)
    for (const QRect& r : reader.of(all[i]))
      if (!r.isEmpty()) ink.emplace_back(i, r);
  return ink;
}

// Codes of the document that cover some other ink, described; `codes` counts them all.
QStringList codesOverInk(const PageDocument& doc, int& codes) {
  QStringList faults;
  for (int p = 0; p < doc.pageCount(); ++p) {
    const auto ink = pageInk(doc, p);
    const std::vector<PageOp>& all = doc.page(p).ops;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].kind != PageOp::Ean13) continue;
      ++codes;
      for (const auto& [j, r] : ink)
        if (j != i && r.intersects(all[i].rect()))
          faults << QStringLiteral("page %1: code %2 over op %3 (%4)")
                        .arg(p + 1)
                        .arg(all[i].text)
                        .arg(j)
                        .arg(all[j].text);
    }
  }
  return faults;
}

// The white between two rectangles; none where they touch or overlap.
double whiteBetweenRects(const QRect& a, const QRect& b) {
  const int across = std::max({0, b.left() - (a.left() + a.width()), a.left() - (b.left() + b.width())});
  const int down = std::max({0, b.top() - (a.top() + a.height()), a.top() - (b.top() + b.height())});
  return std::hypot(across, down);
}

// Each card of the page's codes as it is cut out: its frame with the ink that touches it and
// no other card (a bingo card's text frame, a coupon stub).
std::vector<QRect> cardsAsCut(const Page& page, const std::vector<std::pair<std::size_t, QRect>>& ink) {
  const auto touches = [](const QRect& card, const QRect& r) {
    return card.adjusted(-50, -50, 50, 50).intersects(r);
  };
  std::vector<QRect> out;
  for (const QRect& card : page.codeCards) {
    QRect whole = card;
    for (const auto& [i, r] : ink)
      if (page.ops[i].kind != PageOp::Ean13 && touches(card, r) &&
          std::none_of(page.codeCards.begin(), page.codeCards.end(),
                       [&](const QRect& other) { return other != card && touches(other, r); }))
        whole |= r;
    out.push_back(whole);
  }
  return out;
}

// Codes that stand outside their card's frame and less than 2.5 mm nearer their own card
// than another card with its code, described: once the page is cut, such a code may go with
// the wrong card, or two codes side by side in one gap leave no straight cut between them.
QStringList codesAwayFromTheirCards(const PageDocument& doc) {
  QStringList faults;
  for (int p = 0; p < doc.pageCount(); ++p) {
    const Page& page = doc.page(p);
    const std::vector<QRect> cut = cardsAsCut(page, pageInk(doc, p));
    std::vector<const PageOp*> codes;
    for (const PageOp& op : page.ops)
      if (op.kind == PageOp::Ean13) codes.push_back(&op);
    for (std::size_t k = 0; k < codes.size(); ++k) {
      const QRect code = codes[k]->rect(), card = page.codeCards[k];
      if (card.contains(code)) continue;
      const double mine = whiteBetweenRects(code, cut[k]);
      for (std::size_t j = 0; j < codes.size(); ++j) {
        const double other =
            std::min(whiteBetweenRects(code, cut[j]), whiteBetweenRects(code, codes[j]->rect()));
        if (page.codeCards[j] != card && other < mine + 250)
          faults << QStringLiteral("page %1: code %2 %3 mm from its card, %4 mm from the card at %5,%6 mm")
                        .arg(p + 1)
                        .arg(codes[k]->text)
                        .arg(mine / 100)
                        .arg(other / 100)
                        .arg(page.codeCards[j].left() / 100.0)
                        .arg(page.codeCards[j].top() / 100.0);
      }
    }
  }
  return faults;
}

// Posters and raffle tickets at their longest texts: every poster line as long as the editor
// takes it, in the widest letter of a wide face, bold and at the largest sizes offered.
std::vector<Layout> otherLayouts() {
  using namespace printing::affiche;
  const QString wideFace = QStringLiteral("DejaVu Sans");
  EXPECT_TRUE(installedFonts().contains(wideFace)) << "the posters fall back to Arial";
  QStringList poster = emptyValues();
  const auto longest = [](int characters) { return QString(characters, u'‰'); };
  poster[LH1] = longest(25), poster[LH2] = poster[LH1];
  poster[LT1] = longest(20), poster[LT2] = poster[LT1];
  for (int i = 0; i < 8; ++i)
    poster[LM1 + i] = longest(75);
  poster[TD1] = longest(20), poster[TD2] = poster[TD1];
  poster[LB1] = longest(75), poster[LB2] = poster[LB1];
  for (int colour : {LHCBXCL, LTCBXCL, LMCBXCL, TDCBXCL, LBCBXCL})
    poster[colour] = QStringLiteral("1");
  for (int font : {LHCBXFT, LTCBXFT, LMCBXFT, TDCBXFT, LBCBXFT})
    poster[font] = wideFace;
  poster[LHTT] = "30", poster[LTTT] = "20", poster[LMTT] = "18", poster[TDCTT] = "9", poster[LBTT] = "18";
  for (int bold : {LHTG, LTTG, LMTG, TDTG, LBTG})
    poster[bold] = "oui";
  poster[TDAFF] = "oui", poster[TDPOS] = "ht";
  printing::tombola::TombolaTemplate tickets =
      printing::tombola::defaultTemplate(InterfaceTexts::inLanguage(false));
  for (QString& line : tickets.Ligne)
    line = QStringLiteral("1er lot : un week-end pour deux au bord de la mer, 2e lot : un velo");
  return {
      {"small posters",
       [poster](PageDocument& doc, CardBarCode&, const CardLayoutContext& c) {
         layoutSmallPosters(doc, poster, 4, c);
       },
       0},
      {"large poster",
       [poster](PageDocument& doc, CardBarCode&, const CardLayoutContext& c) {
         layoutLargePosters(doc, poster, 1, c);
       },
       0},
      {"raffle tickets",
       [tickets](PageDocument& doc, CardBarCode&, const CardLayoutContext& c) {
         printing::tombola::layoutTickets(doc, {"00001", "00002", "00003", "00004"}, tickets, c);
       },
       0},
  };
}

// What falls within 4.2 mm of the paper's edge, where printers leave the paper white, runs
// out of its box or overprints another text, described.
QStringList offPaperOrBox(const PageDocument& doc) {
  QStringList faults;
  for (int p = 0; p < doc.pageCount(); ++p) {
    const Page& page = doc.page(p);
    const QRectF printed = QRectF(QPointF(0, 0), QSizeF(page.size)).adjusted(420, 420, -420, -420);
    const QTransform toPaper = page.toPaper();
    PageInk reader(doc);
    std::vector<std::pair<const PageOp*, QRect>> lines;
    for (const PageOp& op : page.ops) {
      for (const QRect& r : reader.of(op))
        if (!r.isEmpty() && !printed.contains(toPaper.mapRect(QRectF(r)))) {
          const QRectF on = toPaper.mapRect(QRectF(r));
          faults << QStringLiteral("page %1: op %2 \"%3\" at %4-%5 x %6-%7 mm, on the unprinted edge")
                        .arg(p + 1)
                        .arg(op.kind)
                        .arg(op.text)
                        .arg(on.left() / 100)
                        .arg(on.right() / 100)
                        .arg(on.top() / 100)
                        .arg(on.bottom() / 100);
        }
      if (op.kind != PageOp::TextInRect || op.text.isEmpty()) continue;
      if (reader.textLine(op).width() > op.rect().width())
        faults << QStringLiteral("page %1: \"%2\" wider than its box").arg(p + 1).arg(op.text);
      const QRect glyphs = reader.textGlyphs(op);
      for (const auto& [other, otherGlyphs] : lines)
        if (otherGlyphs.intersects(glyphs))
          faults << QStringLiteral("page %1: \"%2\" over \"%3\"").arg(p + 1).arg(op.text, other->text);
      lines.emplace_back(&op, glyphs);
    }
  }
  return faults;
}

// Every operation of the document with its style, for comparing two layouts of it.
QStringList described(const PageDocument& doc) {
  QStringList out;
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const PageOp& op : doc.page(p).ops) {
      const PageStyle& style = doc.style(op.style);
      out << QStringLiteral("page %1: %2 %3,%4 %5,%6 %7 %8 \"%9\"")
                     .arg(p + 1)
                     .arg(op.kind)
                     .arg(op.left)
                     .arg(op.top)
                     .arg(op.right)
                     .arg(op.bottom)
                     .arg(op.a)
                     .arg(op.b)
                     .arg(op.text) +
                 QStringLiteral(" %1 %2 pt, pen %3")
                     .arg(style.font.family)
                     .arg(style.font.points)
                     .arg(style.penWidth);
    }
  return out;
}

// A code's bars with 11 modules of quiet zone on each side, on the paper: a turned code
// reads from the bottom of its rectangle up.
QRectF barsAndQuietZones(const Page& page, const PageOp& op) {
  const double m = op.a, from = (ean13::kBarsLeft - 11) * m, length = (11 + 95 + 11) * m;
  const QRectF r = op.b == 900 ? QRectF(op.left, op.bottom - from - length, op.right - op.left, length)
                               : QRectF(op.left + from, op.top, length, op.bottom - op.top);
  return page.toPaper().mapRect(r);
}
} // namespace

// On each corner a code goes where it covers nothing: not the card above's numbers, not the
// next card, not its own texts; the layouts with room keep one code per card.
TEST_F(PageInkTest, BarCodesCoverNoOtherInkOfTheirPage) {
  for (const Layout& layout : cardLayouts(env))
    for (const char* corner : {"HD", "HG", "BD", "BG"}) {
      SCOPED_TRACE(layout.name + ", corner " + corner);
      CardBarCode barCode;
      barCode.BC_POS = QLatin1String(corner);
      barCode.BC_PREFIX_PPAL = QStringLiteral("1234567");
      PrinterSetup printer;
      PageDocument doc(printer);
      layout.print(doc, barCode, layoutContext(true));
      int codes = 0;
      const QStringList faults = codesOverInk(doc, codes);
      EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
      EXPECT_EQ(codes + doc.codesLeftOut(), layout.cards) << "a code left out is counted";
    }
}

// One table over every card layout and model, on A4 and Letter and on each corner: every
// code's bars and quiet zones lie 4.2 mm or more inside the paper, where every printer inks;
// every code sits at its own card (inside its frame, or nearer it, with its texts and stub, than
// any other by a clear margin); every card of the fixed layouts that windows print codes on
// keeps its code, and the others keep their card frames where they are drawn without codes;
// and the display correction of a 150 % desktop, set on the options page, changes no page.
TEST_F(PageInkTest, CodesLieWherePrintersInkAndNoPageDependsOnTheScreen) {
  for (const QSize paper : {kA4, kLetter})
    for (const Layout& layout : cardLayouts(env))
      for (const char* corner : {"HD", "HG", "BD", "BG"}) {
        SCOPED_TRACE(layout.name + (paper == kA4 ? " on A4" : " on Letter") + ", corner " + corner);
        QStringList atFullSize;
        for (const int scale : {100, 150}) {
          env.services.DPI_INT = scale;
          CardBarCode barCode;
          barCode.BC_POS = QLatin1String(corner);
          barCode.BC_PREFIX_PPAL = QStringLiteral("1234567");
          PrinterSetup printer(paper);
          PageDocument doc(printer);
          layout.print(doc, barCode, layoutContext(true));
          if (scale == 150) {
            EXPECT_EQ(described(doc), atFullSize) << "at 150 %";
            continue;
          }
          atFullSize = described(doc);
          int codes = 0;
          for (int p = 0; p < doc.pageCount(); ++p) {
            const Page& page = doc.page(p);
            const QRectF inked = QRectF(QPointF(0, 0), QSizeF(page.size)).adjusted(420, 420, -420, -420);
            for (const PageOp& op : page.ops) {
              if (op.kind != PageOp::Ean13) continue;
              ++codes;
              const QRectF code = barsAndQuietZones(page, op);
              EXPECT_TRUE(inked.contains(code))
                  << "page " << p + 1 << ": code " << op.text.toStdString() << " at " << code.left() / 100
                  << "," << code.top() / 100 << " mm";
            }
          }
          const QStringList awayFromTheirCards = codesAwayFromTheirCards(doc);
          EXPECT_TRUE(awayFromTheirCards.isEmpty()) << awayFromTheirCards.join(u'\n').toStdString();
          if (layout.everyCode) {
            EXPECT_EQ(codes, layout.cards) << "cards without their code";
          }
          if (layout.frames) {
            const std::vector<PageOp> drawn = ops(doc, 0, PageOp::Rectangle);
            for (const QRect& frame : layout.frames(paper == kLetter))
              EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                      [&](const PageOp& op) { return op.rect() == frame; }))
                  << "no card frame at " << frame.left() / 100.0 << "," << frame.top() / 100.0 << " mm";
          }
        }
      }
  env.services.DPI_INT = 100;
}

// On A4 a page stays as drawn unless its ink reaches the paper's unprinted edge; on Letter a
// page drawn for A4 is fitted whole onto the paper. Either way no ink lies within 4.2 mm of
// the paper's edge, every text keeps inside its box, shrunk or cut short when it is too
// long, and no text runs into another. A printer leaving 12 points white takes every page.
TEST_F(PageInkTest, EveryLayoutKeepsItsInkOnThePaperAndItsTextsInTheirBoxes) {
  std::vector<Layout> layouts = cardLayouts(env);
  for (Layout& other : otherLayouts())
    layouts.push_back(std::move(other));
  for (const QSize paper : {kA4, kLetter})
    for (const Layout& layout : layouts) {
      SCOPED_TRACE(layout.name + (paper == kA4 ? " on A4" : " on Letter"));
      CardBarCode barCode;
      barCode.BC_POS = QStringLiteral("BD");
      barCode.BC_PREFIX_PPAL = QStringLiteral("1234567");
      PrinterSetup printer(paper);
      printer.setEdge(423);
      PageDocument doc(printer);
      layout.print(doc, barCode, layoutContext(true));
      ASSERT_GT(doc.pageCount(), 0);
      EXPECT_EQ(doc.page(0).size.width() * doc.page(0).size.height(), paper.width() * paper.height());
      const QStringList faults = offPaperOrBox(doc);
      EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
      EXPECT_EQ(pagesOverTheEdge(doc), std::vector<int>{});
    }
}

// The rectangles a layout's table gives the frames, cells and text boxes of the first page's
// cards.
using Table = std::vector<QRect>;

Table sheetsOfSixTable(bool letter) {
  Table out;
  for (int slot = 0; slot < 6; ++slot) {
    const double x = slot % 2 ? (letter ? 130 : 137) : 0, y = std::array{0.0, 61.5, 122.5}[slot / 2];
    const double frameLeft = letter ? 8 : 13, frameRight = letter ? 136 : 146.9;
    const double commentLeft = letter ? 25 : 33, commentRight = letter ? 134 : 143;
    out.push_back(rectMm(x + frameLeft, x + frameRight, y + 14.5, y + 72));
    out.push_back(rectMm(x + (letter ? 14 : 19), x + (letter ? 26 : 31), y + 32, y + 36));
    out.push_back(rectMm(x + commentLeft, x + commentRight, y + 32, y + 36));
    out.push_back(rectMm(x + commentLeft, x + commentRight, y + 50, y + 54));
    for (int c = 0; c < 9; ++c)
      for (const double top : {19.0, 37.0, 55.0}) {
        const double left = x + (letter ? 11 : 19) + 13.8 * c;
        out.push_back(rectMm(left, left + 12.5, y + top, y + top + 12));
      }
  }
  return out;
}

// Drawn in the same coordinates on any paper.
Table bingoSixPerPageTable(bool) {
  Table out;
  for (int slot = 0; slot < 6; ++slot) {
    const double x = slot % 2 ? 99 : -2, y = std::array{-24.0, 67.5, 159.0}[slot / 2];
    out.push_back(rectMm(x + 13, x + 99.5, y + 33.5, y + 123));
    out.push_back(rectMm(x + 51, x + 61, y + 86, y + 93.5));
    for (int c = 0; c < 5; ++c) {
      const double left = x + 15 + 17 * c;
      out.push_back(rectMm(left, left + 14.5, y + 36.5, y + 49.5));
      for (const auto& [top, bottom] :
           {std::pair{51.0, 63.5}, {65.5, 78.0}, {80.0, 92.5}, {94.5, 107.0}, {109.0, 121.5}})
        out.push_back(rectMm(left, left + 14.5, y + top, y + bottom));
    }
  }
  return out;
}

// Three cards of one style, on an A4 frame whatever the paper.
Table styledTable(bool) {
  Table out;
  for (const double y : {0.0, 88.0, 176.0}) {
    out.push_back(rectMm(12, 200, y + 10, y + 96));
    out.push_back(rectMm(20, 32.7, y + 35.5, y + 41.5));
    out.push_back(rectMm(179.3, 192, y + 64.5, y + 70.5));
    out.push_back(rectMm(132.3, 177.6, y + 64.5, y + 70.5));
    out.push_back(rectMm(34.4, 198.3, y + 35.5, y + 41.5));
    out.push_back(rectMm(13.7, 137.9, y + 64.5, y + 70.5));
  }
  return out;
}

// Where no code is printed, a layout keeps exactly the geometry of its table: its cards
// move for the codes' room only when codes print.
TEST_F(PageInkTest, LayoutsWithoutCodesLieExactlyOnTheirTables) {
  const struct {
    const char* name;
    std::function<void(PageDocument&, CardBarCode&, const CardLayoutContext&)> print;
    std::function<Table(bool letter)> table;
  } layouts[] = {
      {"sheets of six",
       [](PageDocument& doc, CardBarCode& code, const CardLayoutContext& c) {
         printing::layoutSheetsOfSix(doc, cards(false, 6), kLongUpper, kLongLower, c, code);
       },
       sheetsOfSixTable},
      {"bingo six per page",
       [](PageDocument& doc, CardBarCode& code, const CardLayoutContext& c) {
         printing::layoutBingoSixPerPage(doc, cards(true, 6), c, code);
       },
       bingoSixPerPageTable},
      {"style 1",
       [](PageDocument& doc, CardBarCode& code, const CardLayoutContext& c) {
         printing::layoutStyled(doc, cards(false, 3), StylesPreDef()[1], c, code);
       },
       styledTable},
  };
  for (const QSize paper : {kA4, kLetter})
    for (const auto& layout : layouts) {
      SCOPED_TRACE(std::string(layout.name) + (paper == kA4 ? " on A4" : " on Letter"));
      CardBarCode barCode;
      PrinterSetup printer(paper);
      PageDocument doc(printer);
      layout.print(doc, barCode, layoutContext(false));
      std::set<std::tuple<int, int, int, int>> drawn;
      for (const PageOp& op : doc.page(0).ops)
        if (op.kind == PageOp::Rectangle || op.kind == PageOp::TextInRect)
          drawn.insert({op.left, op.top, op.right, op.bottom});
      int off = 0;
      for (const QRect& r : layout.table(paper == kLetter))
        if (!drawn.count({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}) && ++off <= 3)
          ADD_FAILURE() << "nothing at " << r.left() / 100.0 << "-" << (r.left() + r.width()) / 100.0 << " x "
                        << r.top() / 100.0 << "-" << (r.top() + r.height()) / 100.0 << " mm";
      EXPECT_EQ(off, 0) << "rectangles off the table";
    }
}

// The stub's texts keep off the stub's frame, the default place name included.
TEST_F(PageInkTest, RaffleStubTextsStayInsideTheStub) {
  PrinterSetup printer;
  PageDocument doc(printer);
  const printing::tombola::TombolaTemplate texts =
      printing::tombola::defaultTemplate(InterfaceTexts::inLanguage(false));
  printing::tombola::layoutTickets(doc, {"00001"}, texts, layoutContext(false));
  const QRect stub(1250 + mm(0.5), 1650, 5500 - 1250 - 2 * mm(0.5), 7550 - 1650);
  for (int i = 0; i < 3; ++i) {
    const PageOp* op = textOp(doc, 0, texts.Souche[std::size_t(i)]);
    ASSERT_TRUE(op) << i;
    EXPECT_TRUE(stub.contains(PageInk(doc).textGlyphs(*op))) << texts.Souche[std::size_t(i)].toStdString();
  }
}

// The address printed on styled cards is the program's web address without its scheme, and
// it fits its 45.3 mm box at the style's own size in every style font.
TEST_F(PageInkTest, TheWebAddressFitsEveryStyleFontAtItsSize) {
  const QString address = layoutContext(false).siteText;
  EXPECT_EQ(address, "pellandra.example");
  EXPECT_EQ(printing::cardlayout::printedAddress(address), address) << "an address without scheme stays";
  std::set<QString> fonts;
  int wide = 0;
  for (int entry = 1; entry <= kStyleCount; ++entry) {
    const CardStyle& style = StylesPreDef()[std::size_t(entry)];
    if (!fonts.insert(style.NmPl).second) continue;
    SCOPED_TRACE(style.NmPl.toStdString());
    CardBarCode barCode;
    PrinterSetup printer;
    PageDocument doc(printer);
    printing::layoutStyled(doc, {printLine90(1)}, style, layoutContext(false), barCode);
    const PageOp* op = textOp(doc, 0, address);
    ASSERT_TRUE(op);
    EXPECT_EQ(doc.style(op->style).font.points, style.PlTxtPub);
    // The full address with its scheme is wider than the box in the widest faces.
    const int box = op->rect().width();
    doc.clear();
    doc.beginDoc();
    doc.canvas().setFont(style.NmPl, style.PlTxtPub, false);
    wide += doc.canvas().textWidth(SharedOptions().STR_NM_SITE) > box;
  }
  EXPECT_EQ(fonts.size(), 5u);
  EXPECT_EQ(wide, 3);
}
