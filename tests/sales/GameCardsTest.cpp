/*
 * Exercises the card-level operations on a game file: listing the cards of one state, giving cards
 * a holder, releasing them, the generic per-record write, and planning a distribution from the
 * organiser's answers. Each write test builds a SalesGame whose state string holds one letter per
 * card, card n sitting at record n after the header at record 0. It makes one call, then checks
 * states, texts or the raw bytes it kept from before. Refusals, unknown states, records carrying
 * another number and injected write failures are each shown to leave the file as it was.
 */
#include "sales/GameCards.h"
#include "SalesGame.h"
#include "sales/DirectSale.h"
#include "sales/Distribution.h"
#include "support/InjectedWriteFailure.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace sales;
using games::tcarte::Field;

namespace {

// Compared whole through holderOf after an assignment, so every field filled here must reach the
// card's record.
const Holder kBuyer{.Nom = "Martin",
                    .Prenom = "Léa",
                    .Adres1 = "3 rue des Lilas",
                    .CP = "69003",
                    .Ville = "Lyon",
                    .Tel = "0472000000"};

} // namespace

TEST(GameCardsTest, ListsTheCardsOfOneStateInRecordOrder) {
  // E out of play at cards 1 and 4, J in play at 2 and 6; D and B match neither state and are
  // never listed.
  SalesGame game("EJDEBJ");
  QStringList cards;
  ASSERT_EQ(ChargtLB(game.path(), games::CardState::OutOfPlay, cards), GameStatus::Ok);
  EXPECT_EQ(cards, (QStringList{"00001", "00004"}));
  ASSERT_EQ(ChargtLB(game.path(), games::CardState::InPlay, cards), GameStatus::Ok);
  EXPECT_EQ(cards, (QStringList{"00002", "00006"}));
  // The list still holds the previous call's two cards, so Missing must also empty it, not just
  // leave it as it was.
  EXPECT_EQ(ChargtLB(game.folder.file("Absent.dat"), games::CardState::OutOfPlay, cards),
            GameStatus::Missing);
  EXPECT_TRUE(cards.isEmpty());
}

TEST(GameCardsTest, AssigningWritesTheHolderAndPlayAndNothingElse) {
  SalesGame game("EEE");
  // Card 2 is not asked for, so its record must come back identical, bytes and all.
  const platform::Record before = game.record(2);
  const CardWrite result = assignHolder(game.path(), {"00001", "00003"}, kBuyer);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.written, (QStringList{"00001", "00003"}));
  EXPECT_EQ(game.state(1), "J");
  EXPECT_EQ(holderOf(game.record(3)), kBuyer);
  EXPECT_EQ(game.text(3, games::tcarte::Edit), "01/02/2026"); // texts, coupon and date kept
  EXPECT_EQ(game.text(3, games::tcarte::Coupon), "S");
  EXPECT_EQ(game.record(2), before);
}

// Every refusal is decided before anything is written: the file stays byte-identical.
TEST(GameCardsTest, RefusalsLeaveTheFileByteIdentical) {
  // Each case names exactly the cards refused; one bad card refuses the whole call, so cards that
  // would have been fine are not written either.
  const struct {
    const char* what;
    QString states;
    QStringList cards;
    QStringList reassign;
    QStringList refused;
  } cases[] = {
      {"a card already in play", "EJE", {"00001", "00002", "00003"}, {}, {"00002"}},
      {"a blocked card", "EBE", {"00001", "00002"}, {}, {"00002"}},
      {"a card still available", "DE", {"00001", "00002"}, {"00001"}, {"00001"}},
  };
  // The third case shows that leave to reassign covers only cards in play: a card still for sale
  // is refused even when listed there.
  for (const auto& c : cases) {
    SalesGame game(c.states);
    const QByteArray before = game.bytes();
    const CardWrite result = assignHolder(game.path(), c.cards, kBuyer, c.reassign);
    EXPECT_EQ(result.status, CardWrite::Refused) << c.what;
    EXPECT_EQ(result.refused, c.refused) << c.what;
    EXPECT_TRUE(result.written.isEmpty()) << c.what;
    EXPECT_EQ(game.bytes(), before) << c.what;
  }
}

TEST(GameCardsTest, ACardInPlayChangesHolderOnlyWhenTheOrganiserAgreed) {
  SalesGame game("JE");
  // Card 1 is in play and named in the reassign list, so the call succeeds and the old holder is
  // overwritten.
  ASSERT_TRUE(assignHolder(game.path(), {"00001", "00002"}, kBuyer, {"00001"}).ok());
  EXPECT_EQ(game.text(1, games::tcarte::Nom), "Martin");
}

TEST(GameCardsTest, ReleasingEmptiesTheHolderOfCardsInPlayOnly) {
  SalesGame game("JJE");
  // A text is put on card 2 first so the release can be seen to keep it while clearing the holder.
  platform::Record textual = game.record(2);
  textual.setText(games::tcarte::InfA, u"Soirée du club");
  game.file().write(2, textual);
  const platform::Record outOfPlay = game.record(3);

  // Card 3 is out of play already and is skipped rather than refused: the call still succeeds with
  // only 00002 written.
  const CardWrite result = releaseCards(game.path(), {"00002", "00003"});
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.written, QStringList{"00002"});
  EXPECT_EQ(game.state(2), "E");
  EXPECT_EQ(holderOf(game.record(2)), Holder{});
  EXPECT_EQ(game.text(2, games::tcarte::InfA), "Soirée du club"); // withdrawal keeps the texts
  EXPECT_EQ(game.record(3), outOfPlay);
  EXPECT_EQ(game.state(1), "J");
}

TEST(GameCardsTest, ARecordThatDoesNotCarryItsCardIsNeverTouched) {
  SalesGame game("EE");
  platform::Record moved = game.record(2);
  moved.setText(games::tcarte::LgnCarte, "00009" + moved.text(games::tcarte::LgnCarte).mid(5));
  game.file().write(2, moved);
  // Record 2 now carries 00009, 00077 lies past the last record and "abc" is no number; none is
  // written, yet the call still reports ok.
  const CardWrite result = assignHolder(game.path(), {"00001", "00002", "00077", "abc"}, kBuyer);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.written, QStringList{"00001"});
  EXPECT_EQ(game.record(2), moved);
}

// The header's line begins "00000" too: no card write reaches it, whatever the rule says.
TEST(GameCardsTest, NoCardWriteReachesTheHeader) {
  SalesGame game("E");
  const platform::Record header = game.record(0);
  // The rule would mark any record it saw as in play, so an empty written list proves neither
  // "00000" nor "0" reached record 0.
  const CardWrite result = writeCards(game.path(), {"00000", "0"}, [](platform::Record& record) {
    record.setText(games::tcarte::EtatCarte, u"J");
    return Verdict::Write;
  });
  EXPECT_TRUE(result.written.isEmpty());
  EXPECT_EQ(game.record(0), header);
}

// A card whose state is none of the program's letters is neither given, taken back nor
// sold: its record keeps its bytes through every change around it.
TEST(GameCardsTest, ACardInAnUnknownStateKeepsItsBytes) {
  SalesGame game("XDEJD");
  // Card 2 gets a two-letter state whose first letter alone would read as for sale.
  platform::Record twoLetters = game.record(2);
  twoLetters.setTextBytes(games::tcarte::EtatCarte, "DX");
  game.file().write(2, twoLetters);
  const platform::Record unknown = game.record(1);

  const CardWrite given = assignHolder(game.path(), {"00001", "00002"}, kBuyer);
  EXPECT_EQ(given.status, CardWrite::Refused);
  EXPECT_EQ(given.refused, (QStringList{"00001", "00002"}));
  // Of the three, only card 4 is in play; the unknown states are neither released nor refused
  // aloud.
  EXPECT_EQ(releaseCards(game.path(), {"00001", "00002", "00004"}).written, QStringList{"00004"});
  SaleRequest sale;
  sale.quantity = 1;
  sale.buyer = kBuyer;
  // Only card 5 counts as for sale: available is 1, and card 2's "DX" is passed over.
  const SaleResult sold = ValidCrDir(game.path(), sale);
  EXPECT_EQ(sold.available, 1);
  EXPECT_EQ(sold.sold, QStringList{"00005"});

  EXPECT_EQ(game.record(1), unknown);
  EXPECT_EQ(game.record(2), twoLetters);
}

TEST(GameCardsTest, MissingForeignOrUnwritableGamesChangeNothing) {
  SalesGame game("EE");
  EXPECT_EQ(assignHolder(game.folder.file("Absent.dat"), {"00001"}, kBuyer).status, CardWrite::Missing);
  // A file of bytes that is no game is refused as NotAGame and read back unchanged.
  const QString foreign = game.folder.write("Foreign.dat", QByteArray(573 * 2, 'x'));
  EXPECT_EQ(assignHolder(foreign, {"00001"}, kBuyer).status, CardWrite::NotAGame);
  EXPECT_EQ(TempFolder::read(foreign), QByteArray(573 * 2, 'x'));

  const QByteArray before = game.bytes();
  InjectedWriteFailure full(ENOSPC);
  const CardWrite failed = assignHolder(game.path(), {"00001", "00002"}, kBuyer);
  EXPECT_EQ(failed.status, CardWrite::Failed);
  // The failure carries the errno of the failed write, ENOSPC here, for the message shown to the
  // organiser.
  EXPECT_EQ(failed.failure.systemError, ENOSPC);
  EXPECT_TRUE(failed.written.isEmpty());
  EXPECT_EQ(game.bytes(), before);
}

namespace {

// Answers from a script, recording which cards were asked about.
struct ScriptedAnswers {
  QList<Answer> answers;
  QStringList asked;
  // Answers are consumed in order, one per question; asked shows which cards drew a question.
  Answer operator()(const QString& card, const Holder&) {
    asked.append(card);
    return answers.takeFirst();
  }
};

// Builds card numbers from positions: with "EJEJE", i = 1 gives "00002" in state J with holder
// "Ancien", so 00002 and 00004 are the held cards.
QHash<QString, CardInfo> infos(const QString& states) {
  QHash<QString, CardInfo> info;
  for (int i = 0; i < states.size(); ++i)
    info.insert(QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0')),
                {games::cardState(states.mid(i, 1).toLatin1()),
                 {states[i] == u'J' ? "Ancien" : "", {}, {}, {}, {}, {}, {}}});
  return info;
}

} // namespace

TEST(DistributionPlanTest, AnswersDecideWhichHeldCardsChangeHolder) {
  const QStringList all{"00001", "00002", "00003", "00004", "00005"};
  const struct {
    const char* what;
    QList<Answer> answers;
    QStringList asked, cards, reassign;
    bool cancelled;
  } cases[] = {
      {"Yes and No",
       {Answer::Yes, Answer::No},
       {"00002", "00004"},
       {"00001", "00002", "00003", "00005"},
       {"00002"},
       false},
      // Yes to All after a No leaves the card answered No alone and asks nothing more.
      {"No then Yes to All",
       {Answer::No, Answer::YesToAll},
       {"00002", "00004"},
       {"00001", "00003", "00004", "00005"},
       {"00004"},
       false},
      {"Yes to All at once", {Answer::YesToAll}, {"00002"}, all, {"00002", "00004"}, false},
      {"Cancel", {Answer::Yes, Answer::Cancel}, {"00002", "00004"}, {}, {}, true},
  };
  for (const auto& c : cases) {
    ScriptedAnswers script{c.answers, {}};
    // std::ref makes planDistribution call this very object, so script.asked can be read
    // afterwards.
    const DistributionPlan plan = planDistribution(all, infos("EJEJE"), std::ref(script));
    // Cards that nobody holds (00001, 00003, 00005) are never asked about and stay in the plan
    // unless the organiser cancels.
    EXPECT_EQ(script.asked, c.asked) << c.what;
    EXPECT_EQ(plan.cards, c.cards) << c.what;
    EXPECT_EQ(plan.reassign, c.reassign) << c.what;
    EXPECT_EQ(plan.cancelled, c.cancelled) << c.what;
  }
}

TEST(DistributionPlanTest, ReadsStateAndHolderOfTheCardsThatCarryTheirNumber) {
  SalesGame game("EJ");
  QHash<QString, CardInfo> info;
  // No record carries 00003, so it gets no entry and the map holds two cards.
  ASSERT_EQ(readCards(game.path(), {"00001", "00002", "00003"}, info), GameStatus::Ok);
  ASSERT_EQ(info.size(), 2);
  EXPECT_FALSE(held(info["00001"]));
  EXPECT_TRUE(held(info["00002"]));
  EXPECT_EQ(info["00002"].holder.Nom, "Ancien");

  // A large selection is read in one pass, with the same answers.
  SalesGame large(QString(34, 'E') + "J" + QString(5, 'E'));
  // Forty records, thirty-four out of play, then card 35 in play, then five more; card 41 is asked
  // for but absent, which gives forty entries.
  QStringList all;
  for (int n = 1; n <= 41; ++n)
    all << QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
  ASSERT_EQ(readCards(large.path(), all, info), GameStatus::Ok);
  EXPECT_EQ(info.size(), 40);
  EXPECT_TRUE(held(info["00035"]));
  EXPECT_FALSE(held(info["00034"]));
}
