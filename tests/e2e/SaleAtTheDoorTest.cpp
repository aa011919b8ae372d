// Cards handed out and sold at the door with a keyboard-wedge reader, driven through the X
// server only.
#include "EveningSteps.h"
#include "HallFiles.h"
#include "PrintedCodes.h"
#include "XSession.h"

#include "games/TCarte.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

const QString kSaleGame = QStringLiteral("Lotto Game Demonstration.dat");
constexpr QPoint kDistributionGameList{710, 74}, kDistributionParticipant{540, 98};
constexpr QPoint kDistributionName{707, 127}, kDistributionPhone{707, 295}, kDistributionSearch{1015, 147},
    kDistributionValidate{716, 641}, kDistributionInterval{420, 612}, kDistributionHelp{420, 640};
constexpr QRect kDistributionCount{140, 88, 340, 20}; // "List > 2 Selected card(s)."
constexpr QPoint kSaleName{627, 117}, kSalePhone{627, 173}, kSaleAddress{627, 201}, kSaleValidate{258, 179},
    kSaleQuantity{258, 120};
constexpr QPoint kSalePriceOn{821, 177}, kSalePrice{1030, 205};
constexpr QRect kSaleTotal{200, 230, 120, 24};
const QString kAnotherGamesCode = QStringLiteral("7654321000428");

// Types `text` into the field at `at` as a person does, then Tab.
void typeInField(const XSession& session, QPoint at, const QString& text) {
  session.click(at);
  session.type(text);
  session.key(QStringLiteral("Tab"));
}

bool allCards(const std::function<bool(int)>& holds, int first, int last) {
  for (int card = first; card <= last; ++card)
    if (!holds(card)) return false;
  return true;
}

} // namespace

TEST(HallEvening, DistributionAndDirectSaleWithReader) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  const QString home = session.dataHome();
  const QString pdf = session.scratch(QStringLiteral("door-cards.pdf"));
  ASSERT_TRUE(editAndPrintCards(session, 4, 2, pdf));
  const QStringList codes = readPdf(session, pdf).codes;
  ASSERT_EQ(codes.size(), 4);
  // Answers with Enter the window that comes after `open`: its title, empty when none came or it stayed.
  const auto answerNewWindow = [&](const QList<qulonglong>& open) {
    const qulonglong window = session.waitForNewWindow(open);
    if (!window) return QString();
    const QString title = session.name(window);
    session.activate(window);
    session.key(QStringLiteral("Return"));
    return session.waitUntilGone(window) ? title : QString();
  };

  // Distribution: two scanned cards go to the participant typed in.
  session.click(desk::kDistributionLink);
  const qulonglong distribution = session.waitForWindow(QStringLiteral("Cards - Managing distribution"));
  ASSERT_TRUE(distribution);
  // With the game list open, the pointer on its game, a card read is taken and the list's choice
  // left alone: an open list takes Enter before the key is pressed.
  session.click(kDistributionGameList);
  session.scan(codes[0]);
  session.click(kDistributionParticipant); // closes the list, if still open
  // A reader that stores its scans sends another game's code and this game's in one burst: one
  // message for the other game's, and the card is taken (see the participant's cards below).
  QList<qulonglong> before = session.windows();
  session.type(kAnotherGamesCode + QLatin1Char('\n') + codes[1] + QLatin1Char('\n'));
  ASSERT_EQ(answerNewWindow(before), QLatin1String("Information")) << "another game's code went unsaid";
  before = session.windows();
  EXPECT_FALSE(session.newWindowWithin(before, 1500)) << "this game's card was said to be another game's";
  // Another game's code read at the end of the interval makes its last card another as its
  // digits come (00502 becomes 005027, a card not there): taken back out, it leaves the selection,
  // and the count shown, as they were. Help's message comes once the scans before it are handled:
  // the count shown then is theirs.
  before = session.windows();
  session.click(kDistributionHelp);
  ASSERT_FALSE(answerNewWindow(before).isEmpty()) << "no help came";
  const QImage countShown = session.screenshot().copy(kDistributionCount);
  session.click(kDistributionInterval); // after its text
  before = session.windows();
  session.scanInBursts(QStringLiteral("7654321000428"));
  ASSERT_EQ(answerNewWindow(before), QLatin1String("Information")) << "another game's code went unsaid";
  EXPECT_TRUE(
      XSession::waitUntil([&] { return session.screenshot().copy(kDistributionCount) == countShown; }, 5000))
      << "the count of cards selected changed";
  session.keepScreenshot(QStringLiteral("distribution-after-another-game.png"));
  // The focus is back in the interval once the message is answered: a digit typed there counts,
  // once the window manager has given the window back its focus.
  session.activate(distribution);
  session.type(QStringLiteral("7"));
  EXPECT_TRUE(
      XSession::waitUntil([&] { return session.screenshot().copy(kDistributionCount) != countShown; }, 5000))
      << "the digit typed after the message reached no field";
  session.key(QStringLiteral("BackSpace"));
  EXPECT_TRUE(
      XSession::waitUntil([&] { return session.screenshot().copy(kDistributionCount) == countShown; }, 5000));
  // A phone number with its international prefix, or searched for, stays as typed, unsaid.
  session.click(kDistributionName);
  session.type(QStringLiteral("Durand"));
  before = session.windows();
  session.key(QStringLiteral("Return")); // no button of the window is the default
  EXPECT_FALSE(session.newWindowWithin(before, 1500)) << "Enter in a field pressed a button";
  typeInField(session, kDistributionSearch, QStringLiteral("003212345678"));
  typeInField(session, kDistributionPhone, QStringLiteral("0033612345678"));
  EXPECT_FALSE(session.newWindowWithin(before, 2000)) << "a phone number was taken for a code";
  ASSERT_TRUE(clickAndConfirm(session, kDistributionValidate));
  EXPECT_TRUE(XSession::waitUntil([&] {
    return allCards(
        [&](int card) {
          return cardState(home, kSaleGame, card) == QLatin1String("J") &&
                 cardHolder(home, kSaleGame, card) == QLatin1String("Durand") &&
                 cardText(home, kSaleGame, card, games::tcarte::Tel) == QLatin1String("0033612345678");
        },
        501, 502);
  })) << "the scanned cards were not given to the participant with the phone typed";
  EXPECT_EQ(cardsHeldBy(home, kSaleGame, QStringLiteral("Durand")), 2)
      << "another game's code changed the cards given out";
  session.activate(distribution);
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitUntilGone(distribution));

  // Direct sale: codes read into the quantity field sell nothing and press nothing; a code of
  // this game is said to be read elsewhere, as another game's is said.
  const int inPlay = cardsInState(home, kSaleGame, QStringLiteral("J"));
  session.click(desk::kDirectSaleLink);
  const qulonglong sale =
      session.waitForWindow(QStringLiteral("Print - sales & Distribution 'at the door' during event."));
  ASSERT_TRUE(sale);
  before = session.windows();
  session.scan(codes[2]);
  ASSERT_EQ(answerNewWindow(before), QLatin1String("Information")) << "this game's code went unsaid";
  before = session.windows();
  session.scanInBursts(codes[3]);
  ASSERT_EQ(answerNewWindow(before), QLatin1String("Information")) << "this game's code went unsaid";
  EXPECT_EQ(cardsInState(home, kSaleGame, QStringLiteral("J")), inPlay) << "a scan sold cards";
  EXPECT_TRUE(
      allCards([&](int card) { return cardState(home, kSaleGame, card) == QLatin1String("E"); }, 503, 504));

  // Codes of other games, whole or in bursts, into the quantity and then into the unit price:
  // each says so and leaves the field as it was.
  const auto scanAnotherGame = [&](bool inBursts) {
    for (const QString& code : {QStringLiteral("0123456007000"), QStringLiteral("7654321000428")}) {
      const QList<qulonglong> open = session.windows();
      inBursts ? session.scanInBursts(code) : session.scan(code);
      ASSERT_EQ(answerNewWindow(open), QLatin1String("Information")) << "another game's code went unsaid";
    }
  };
  session.click(kSaleQuantity);
  scanAnotherGame(true);
  session.click(kSalePriceOn);
  session.click(kSalePrice);
  session.key(QStringLiteral("ctrl+a"));
  session.type(QStringLiteral("2"));
  scanAnotherGame(false);
  scanAnotherGame(true);
  session.click(kSaleQuantity); // the unit price is kept as it is left
  EXPECT_TRUE(XSession::waitUntil([&] { return session.setting(QStringLiteral("InfoPrix")) == u"2,00"; }))
      << session.setting(QStringLiteral("InfoPrix")).toStdString();

  // A window manager slow to give the message the focus (here stopped while the reader's
  // Enter comes) costs the cashier no key: one Enter closes the message, and the digits
  // typed next reach the quantity.
  session.key(QStringLiteral("ctrl+a"));
  session.type(QStringLiteral("1"));
  before = session.windows();
  session.pauseWindowManager(true);
  session.scan(QStringLiteral("7654321000428"));
  session.pauseWindowManager(false);
  const qulonglong message = session.waitForNewWindow(before);
  ASSERT_TRUE(message) << "another game's code went unsaid";
  session.activate(message);
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitUntilGone(message, 3000)) << "one Enter did not close the message";

  // A reader that sends no Enter: another game's code, then this game's card, in one burst. No
  // digit of either becomes a quantity (the total stays that of one card), and both codes are
  // said: this game's once the next key (here the Escape that answers the first note) ends it.
  session.activate(sale);
  const QImage total = session.screenshot().copy(kSaleTotal);
  before = session.windows();
  session.type(kAnotherGamesCode + codes[2]);
  const qulonglong note = session.waitForNewWindow(before);
  ASSERT_TRUE(note) << "another game's code went unsaid";
  session.activate(note);
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitUntilGone(note));
  // this game's is said in a note that comes in front, over the sale, once the first is gone
  const qulonglong secondNote = session.waitForNewWindow(before);
  ASSERT_TRUE(secondNote) << "this game's code went unsaid";
  session.activate(secondNote);
  ASSERT_EQ(session.activeWindow(), secondNote) << "the second note stayed behind";
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitUntilGone(secondNote));
  session.activate(sale);
  EXPECT_TRUE(XSession::waitUntil([&] { return session.screenshot().copy(kSaleTotal) == total; }, 5000))
      << "a reader's digits became a quantity";
  session.type(QStringLiteral("50"));

  // A large sale waits for Yes: Enter, or a scan with its Enter, answers nothing but No.
  for (const bool scanned : {false, true}) {
    before = session.windows();
    session.click(kSaleValidate);
    const qulonglong question = session.waitForNewWindow(before);
    ASSERT_TRUE(question) << "a sale of 150 cards was not asked";
    session.activate(question);
    if (scanned) {
      session.scanInBursts(codes[2]);
      session.scan(codes[3]);
      EXPECT_FALSE(session.goneWithin(question, 2000)) << "a scan answered the question";
      session.activate(question);
      session.key(QStringLiteral("Escape"));
    } else {
      session.key(QStringLiteral("Return"));
    }
    ASSERT_TRUE(session.waitUntilGone(question));
    EXPECT_EQ(cardsInState(home, kSaleGame, QStringLiteral("J")), inPlay)
        << "the question's Enter sold cards";
  }

  // The operator's own sale of two cards, printed later. A reader that sends an AIM prefix
  // before its code leaves the quantity as it was: the prefix goes with the code.
  session.click(kSaleQuantity);
  session.key(QStringLiteral("ctrl+a"));
  session.type(QStringLiteral("2"));
  before = session.windows();
  session.scan(QStringLiteral("]E0") + codes[2]);
  ASSERT_EQ(answerNewWindow(before), QLatin1String("Information")) << "a prefixed code went unsaid";
  session.activate(sale);
  session.keepScreenshot(QStringLiteral("direct-sale-after-scans.png")); // quantity 2, total 4,00
  // Enter in the quantity moves the focus on, to "Validate": a digit typed next changes no
  // quantity, and the total stays that of two cards.
  const QImage totalOfTwo = session.screenshot().copy(kSaleTotal);
  session.click(kSaleQuantity);
  session.key(QStringLiteral("ctrl+a"));
  session.type(QStringLiteral("2"));
  session.key(QStringLiteral("Return"));
  session.type(QStringLiteral("5"));
  EXPECT_FALSE(
      XSession::happensWithin([&] { return session.screenshot().copy(kSaleTotal) != totalOfTwo; }, 1500))
      << "Enter left the keyboard in the quantity";
  // With the keyboard on "Validate", a reader's Enter clicks it whatever the code's length: an
  // EAN-8 and another game's EAN-13 sell nothing, and each is said.
  for (const QString& code : {QStringLiteral("96385074"), kAnotherGamesCode}) {
    session.click(kSaleQuantity);
    session.key(QStringLiteral("ctrl+a"));
    session.type(QStringLiteral("2"));
    session.key(QStringLiteral("Tab"));
    before = session.windows();
    session.type(code + QLatin1Char('\n'));
    EXPECT_EQ(answerNewWindow(before), QLatin1String("Information")) << code.toStdString() << " went unsaid";
    EXPECT_EQ(cardsInState(home, kSaleGame, QStringLiteral("J")), inPlay) << "a reader's Enter sold cards";
  }
  session.click(kSaleName);
  session.type(QStringLiteral("Martin"));
  before = session.windows();
  typeInField(session, kSalePhone, QStringLiteral("003212345678"));
  typeInField(session, kSaleAddress, QStringLiteral("SIRET 73282932000074"));
  EXPECT_FALSE(session.newWindowWithin(before, 2000)) << "a phone or company number was taken for a code";
  ASSERT_TRUE(clickAndConfirm(session, kSaleValidate)) << "the sale was not registered";
  const qulonglong printQuestion = session.waitForNewWindow(before);
  ASSERT_TRUE(printQuestion);
  session.activate(printQuestion);
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitUntilGone(printQuestion));
  EXPECT_EQ(cardsInState(home, kSaleGame, QStringLiteral("J")), inPlay + 2);
  EXPECT_EQ(cardsHeldBy(home, kSaleGame, QStringLiteral("Martin")), 2);
  EXPECT_EQ(cardsWith(home, kSaleGame, games::tcarte::Tel, QStringLiteral("003212345678")), 2);
  EXPECT_EQ(cardsWith(home, kSaleGame, games::tcarte::Adres1, QStringLiteral("SIRET 73282932000074")), 2);
  session.activate(sale);
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.waitUntilGone(sale));
}
