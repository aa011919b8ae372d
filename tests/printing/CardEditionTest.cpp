#include "printing/CardEdition.h"
#include "printing/CardPrintLines.h"

#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"

#include "support/InjectedWriteFailure.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>

using printing::EditionResult;
using namespace games::tcarte;

namespace {

QString five(int n) { return QStringLiteral("%1").arg(n, 5, 10, QChar(u'0')); }

// A game of 1200 cards, all available ("D") unless `states` says otherwise for the first ones.
struct EditionGame {
  explicit EditionGame(const QString& states = {}, bool bingo = false) {
    std::vector<platform::Record> records;
    platform::Record header(layout());
    header.setText(Num, u"0");
    header.setText(LgnCarte, u"00000,00");
    header.setText(Ville, u"1200");
    header.setText(Tel, u"A");
    header.setText(DispC, bingo ? u"US" : u"");
    records.push_back(header);
    for (int n = 1; n <= 1200; ++n) {
      platform::Record card(layout());
      card.setText(Num, QString::number(n));
      const std::vector<int> cells(bingo ? 25 : 27, n % 90 + 1);
      card.setText(LgnCarte, games::gamefile::formatLgnCarte(n, cells));
      card.setText(EtatCarte, n <= states.size() ? states.mid(n - 1, 1) : QStringLiteral("D"));
      card.setText(Coupon, u"S");
      records.push_back(card);
    }
    file().create(records);
    request.gamePath = path();
    request.capacity = "1200";
    request.bingo = bingo;
    request.texts = {"  Super loto  ", "Salle", "Coupon", "Bas"};
    request.date = "12/04/2022 15:35:43";
  }
  QString path() const { return folder.file("Loto.dat"); }
  platform::RecordFile file() const { return {path(), layout()}; }
  platform::Record record(int n) const { return *file().read(n); }
  QByteArray bytes() const { return TempFolder::read(path()); }
  QStringList states(int count) const {
    QStringList out;
    for (int n = 1; n <= count; ++n)
      out << record(n).text(EtatCarte);
    return out;
  }

  TempFolder folder;
  printing::EditionRequest request;
};

} // namespace

TEST(CardEditionTest, EditsTheFirstAvailableCardsWithTextsCouponAndDate) {
  EditionGame game("DDJDDDJ");
  game.request.count = "5";
  const EditionResult result = printing::editCards(game.request);
  ASSERT_EQ(result.status, EditionResult::Edited);
  EXPECT_EQ(result.cards, (QStringList{"00001", "00002", "00004", "00005", "00006"}));
  EXPECT_EQ(game.states(8), (QStringList{"E", "E", "J", "E", "E", "E", "J", "D"}));

  const platform::Record card = game.record(4);
  EXPECT_EQ(card.text(InfA), QString("Super loto").leftJustified(70));
  EXPECT_EQ(card.text(InfB), QString("Salle").leftJustified(70));
  EXPECT_EQ(card.text(InfMA), QString("Coupon").leftJustified(17));
  EXPECT_EQ(card.text(InfMB), QString("Bas").leftJustified(17));
  EXPECT_EQ(card.text(Edit), "12/04/2022 15:35:43");
  EXPECT_EQ(card.text(Coupon), "N");
  EXPECT_EQ(game.record(3).text(Coupon), "S") << "a sold card keeps its fields";
  EXPECT_EQ(game.record(8).text(Coupon), "S");

  // A second edition goes on after the first.
  game.request.count = "2";
  EXPECT_EQ(printing::editCards(game.request).cards, (QStringList{"00008", "00009"}));
}

TEST(CardEditionTest, RefusalsWriteNothing) {
  struct Case {
    const char* name;
    QString capacity, count;
    bool removeFile;
    EditionResult::Status status;
  };
  const Case cases[] = {
      {"capacity of 1000 or less", "1000", "5", false, EditionResult::BadCapacity},
      {"capacity not a number", "", "5", false, EditionResult::BadCapacity},
      {"no game file", "1200", "5", true, EditionResult::Missing},
      {"no count", "1200", "  ", false, EditionResult::NoCount},
      {"decimal count", "1200", "2,5", false, EditionResult::NotWhole},
      {"decimal point", "1200", "2.0", false, EditionResult::NotWhole},
      {"count with a sign", "1200", "-3", false, EditionResult::NotWhole},
      {"one card more than available", "1200", "1200", false, EditionResult::TooFew},
      {"capacity beyond the file", "1300", "1", false, EditionResult::Unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditionGame game("J");
    const QByteArray before = game.bytes();
    if (c.removeFile) QFile::remove(game.path());
    game.request.capacity = c.capacity;
    game.request.count = c.count;
    EXPECT_EQ(printing::editCards(game.request).status, c.status);
    if (!c.removeFile) {
      EXPECT_EQ(game.bytes(), before);
    }
  }
}

TEST(CardEditionTest, ExactlyTheAvailableCardsAndNoneAreAccepted) {
  EditionGame game("J");
  game.request.count = "0";
  const QByteArray before = game.bytes();
  const EditionResult none = printing::editCards(game.request);
  EXPECT_EQ(none.status, EditionResult::Edited);
  EXPECT_TRUE(none.cards.isEmpty());
  EXPECT_EQ(game.bytes(), before);

  game.request.count = "1199";
  const EditionResult all = printing::editCards(game.request);
  ASSERT_EQ(all.status, EditionResult::Edited);
  EXPECT_EQ(all.cards.size(), 1199);
  EXPECT_EQ(all.cards.last(), "01200");
  EXPECT_EQ(game.record(1200).text(EtatCarte), "E");
}

TEST(CardEditionTest, AFailedWriteLeavesTheGameByteIdentical) {
  EditionGame game;
  game.request.count = "10";
  const QByteArray before = game.bytes();
  EditionResult result;
  {
    InjectedWriteFailure failure(ENOSPC);
    result = printing::editCards(game.request);
  }
  EXPECT_EQ(result.status, EditionResult::WriteFailed);
  EXPECT_EQ(result.failure.systemError, ENOSPC);
  EXPECT_TRUE(result.cards.isEmpty());
  EXPECT_EQ(game.bytes(), before);
}

TEST(CardEditionTest, TextsArePaddedCutAndSplitByGameKind) {
  const printing::EditionTexts texts{"", QString(80, u'x'), "  ABCDEFGHIJKLMNOPQRSTUV", "second"};
  const printing::EditedTexts loto = printing::editedTexts(texts, false);
  EXPECT_EQ(loto.InfA, QString(70, u' '));
  EXPECT_EQ(loto.InfB, QString(70, u'x'));
  EXPECT_EQ(loto.InfMA, "ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(loto.InfMB, QString("second").leftJustified(17));

  // 75 balls: the first coupon line, untrimmed, runs over both coupon fields.
  const printing::EditedTexts bingo =
      printing::editedTexts({"", "", "ABCDEFGHIJKLMNOPQRSTUV", "second"}, true);
  EXPECT_EQ(bingo.InfMA, "ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(bingo.InfMB, QString("RSTUV").leftJustified(17));

  EditionGame game({}, true);
  game.request.count = "1";
  game.request.texts.couponTop = "ABCDEFGHIJKLMNOPQRSTUV";
  ASSERT_EQ(printing::editCards(game.request).status, EditionResult::Edited);
  EXPECT_EQ(game.record(1).text(InfMB), QString("RSTUV").leftJustified(17));
}

TEST(CardEditionTest, PrintLinesFollowTheListAndSkipAMovedCard) {
  EditionGame game;
  platform::Record moved = game.record(3);
  moved.setText(LgnCarte, five(9) + moved.text(LgnCarte).mid(5));
  game.file().write(3, moved);

  const auto lines = printing::printLinesOf(game.path(), {"00005", "00003", "00001", "99999"});
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 2);
  EXPECT_TRUE(lines->at(0).startsWith("00005,"));
  EXPECT_TRUE(lines->at(1).startsWith("00001,"));
  // Card line (86), state, coupon mark, then 70 + 70 + 17 + 17.
  EXPECT_EQ(lines->at(0).size(), 86 + 2 + 174);
  EXPECT_EQ(lines->at(0).mid(86, 2), "DS");
  // A card is named by its five digits only: another spelling of its number finds nothing.
  const auto spelt = printing::printLinesOf(game.path(), {"5", "000005", "+0005", " 00005", "00005"});
  ASSERT_TRUE(spelt);
  ASSERT_EQ(spelt->size(), 1);
  EXPECT_TRUE(spelt->at(0) == lines->at(0));
  EXPECT_FALSE(printing::printLinesOf(game.folder.file("none.dat"), {"00001"}));
}
