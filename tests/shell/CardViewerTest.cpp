// The card viewer: every card of a game read once, its state labels, sorting, damaged
// files, and the window's choice of game.
#include "shell/CardViewer.h"
#include "games/CreaTirExt.h"
#include "games/RandomSource.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/windows/ZFrmVisual.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "texts/ZFrmVisual.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPersistentModelIndex>
#include <QTest>

#include <gtest/gtest.h>

using shell::viewer::CardTableModel;
namespace tc = games::tcarte;

namespace {

struct Card {
  const char* num;
  const char* etat;
  const char* nom = "";
};

// A game file of a header and these cards.
QByteArray gameBytes(std::initializer_list<Card> cards, const char* headerLine = "00000,") {
  QByteArray bytes;
  platform::Record header(tc::layout());
  header.setText(tc::LgnCarte, QString::fromLatin1(headerLine));
  bytes += header.bytes();
  for (const Card& card : cards) {
    platform::Record record(tc::layout());
    record.setText(tc::Num, QString::fromLatin1(card.num));
    record.setText(tc::EtatCarte, QString::fromLatin1(card.etat));
    record.setText(tc::Nom, QString::fromLatin1(card.nom));
    record.setText(tc::Ville, QStringLiteral("Lyon"));
    bytes += record.bytes();
  }
  return bytes;
}

// Builds a CardRow directly for the model tests, without any file reading. Only number, state and
// nom are set; every other field keeps its default.
shell::viewer::CardRow row(const char* number, const char* state, const char* nom = "") {
  shell::viewer::CardRow r;
  r.number = QString::fromLatin1(number);
  r.state = QString::fromLatin1(state);
  r.nom = QString::fromLatin1(nom);
  return r;
}

// Collects the display text of column c for every row in the model's current order, so a test can
// compare a whole column after sorting.
QStringList column(const CardTableModel& model, int c) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row)
    texts << model.index(row, c).data().toString();
  return texts;
}

// Both services share one temporary data folder and differ only in the language code, so the same
// file can be read in English and in French. The window tests check `notices` to see which
// messages the user was shown.
class CardViewerTest : public ::testing::Test {
protected:
  TempFolder data;
  ShellServices english{"Eng", "ZWK", data.path()};
  ShellServices french{"Frc", "ZWK", data.path()};
  RecordingNotices notices;
};

} // namespace

TEST_F(CardViewerTest, AGenerated90BallGameShowsEveryCardAndSheetRecord) {
  const QString path = data.file("Big.dat");
  LcgRandom random;
  ASSERT_TRUE(
      games::creatirext::createAutoGame(path, games::gamefile::GameType::Loto, true, "01/02/2026", random));
  // Reads a 90-ball Loto game made by the real generator. It expects 11200 rows with no problem
  // reported, numbers padded to five digits, card 10000 at index 9999, and every card still
  // Available.
  const shell::viewer::GameCards cards = shell::viewer::RechercheLwCarte(path, tc::layout(), english);
  EXPECT_TRUE(cards.problem.isEmpty()) << cards.problem.toStdString();
  ASSERT_EQ(cards.rows.size(), 11200u);
  EXPECT_EQ(cards.rows.front().number, "00001");
  EXPECT_EQ(cards.rows[9999].number, "10000");
  for (const auto& row : cards.rows)
    ASSERT_EQ(row.state, "Available");
}

TEST_F(CardViewerTest, StatesAndNumbersReadAsTheOrganiserKnowsThem) {
  // The state letters map to labels as follows: D gives Available/Disponible, E gives
  // Printed/Editée and J gives Selected/En Jeu. B and Z give an empty label. Numbers are padded to
  // five digits, so "7" reads as "00007" and "12345" stays as it is. Rows keep the order they have
  // in the file.
  const QString path = data.write(
      "Small.dat",
      gameBytes({{"7", "D"}, {"8", "E"}, {"9", "J", "Martin"}, {"10", "B"}, {"11", "Z"}, {"12345", "D"}}));
  const auto english = shell::viewer::RechercheLwCarte(path, tc::layout(), this->english);
  const auto french = shell::viewer::RechercheLwCarte(path, tc::layout(), this->french);
  ASSERT_EQ(english.rows.size(), 6u);
  const char* const labels[][2] = {
      {"Available", "Disponible"}, {"Printed", "Editée"}, {"Selected", "En Jeu"}, {"", ""}, {"", ""},
      {"Available", "Disponible"}};
  for (std::size_t n = 0; n < 6; ++n) {
    EXPECT_EQ(english.rows[n].state, QString::fromUtf8(labels[n][0])) << n;
    EXPECT_EQ(french.rows[n].state, QString::fromUtf8(labels[n][1])) << n;
  }
  EXPECT_EQ(english.rows[0].number, "00007");
  EXPECT_EQ(english.rows[5].number, "12345");
  EXPECT_EQ(english.rows[2].nom, "Martin");
  EXPECT_EQ(english.rows[2].ville, "Lyon");
}

TEST_F(CardViewerTest, HeadingsFollowTheLanguageAndEveryRowNamesItsGame) {
  // The constructor flag picks the heading language: false gives French headings such as "N°
  // carte" and true gives "Player F.Name" at column 4. The kind and the file name passed to
  // setGame are repeated in the TypeJeu and ColNmFic columns of every row.
  CardTableModel model(false);
  model.setGame({row("00001", "Disponible")}, "Bingo", "Soir.dat");
  EXPECT_EQ(model.columnCount(), 11);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("N° carte"));
  EXPECT_EQ(model.headerData(9, Qt::Horizontal).toString(), QString::fromUtf8("Tèl."));
  EXPECT_EQ(model.index(0, CardTableModel::TypeJeu).data().toString(), "Bingo");
  EXPECT_EQ(model.index(0, CardTableModel::ColNmFic).data().toString(), "Soir.dat");
  EXPECT_EQ(CardTableModel(true).headerData(4, Qt::Horizontal).toString(), "Player F.Name");
}

// The sort is stable and compares text. The rows start as 3, 10, 1, 2. Sorting ascending by number
// gives 1, 2, 3, 10, descending gives 10, 3, 2, 1. Sorting Edite then gives Available(10),
// Available(2), Printed(3), Selected(1): the two Available rows keep their descending order. The
// persistent index on Alice follows her row from 2 to 0 to 3.
TEST_F(CardViewerTest, SortingOrdersByTheColumnsTextAndKeepsTheSelectedRow) {
  CardTableModel model(true);
  model.setGame({row("00003", "Printed", "Bert"), row("00010", "Available"),
                 row("00001", "Selected", "Alice"), row("00002", "Available")},
                "Loto", "g.dat");
  const QPersistentModelIndex alice = model.index(2, CardTableModel::Nom);
  model.sort(CardTableModel::NbCarte);
  EXPECT_EQ(column(model, CardTableModel::NbCarte), QStringList({"00001", "00002", "00003", "00010"}));
  EXPECT_EQ(alice.row(), 0);
  model.sort(CardTableModel::NbCarte, Qt::DescendingOrder);
  EXPECT_EQ(column(model, CardTableModel::NbCarte).first(), "00010");
  // Equal texts keep the order they had.
  model.sort(CardTableModel::Edite);
  EXPECT_EQ(column(model, CardTableModel::NbCarte), QStringList({"00010", "00002", "00003", "00001"}));
  EXPECT_EQ(alice.row(), 3);
  EXPECT_EQ(alice.data().toString(), "Alice");
}

TEST_F(CardViewerTest, ADamagedFileShowsWhatCanBeReadAndSaysWhatCannot) {
  const QByteArray whole = gameBytes({{"1", "D"}, {"2", "J"}, {"3", "E"}});
  struct Case {
    const char* name;
    QByteArray bytes;
    std::size_t rows;
    const char* says;
  };
  // Each case gives its expected row count and a phrase the problem text must contain. "cut" loses
  // its last record and keeps 2 cards, and its message names a byte count. "foreign" has a bad
  // header, yet its one card is still read. "empty" and "tiny" give no rows. The file name is also
  // checked to appear in each message.
  const Case cases[] = {
      {"cut", whole.left(whole.size() - 100), 2, "473 bytes"},
      {"foreign", gameBytes({{"1", "D"}}, "hello"), 1, "not a game header"},
      {"empty", QByteArray(), 0, "not a game header"},
      {"tiny", QByteArray(10, 'x'), 0, "10 bytes"},
  };
  for (const Case& c : cases) {
    const QString path = data.write(QString::fromLatin1(c.name) + ".dat", c.bytes);
    const auto cards = shell::viewer::RechercheLwCarte(path, tc::layout(), english);
    EXPECT_EQ(cards.rows.size(), c.rows) << c.name;
    EXPECT_TRUE(cards.problem.contains(QLatin1String(c.says)))
        << c.name << ": " << cards.problem.toStdString();
    EXPECT_TRUE(cards.problem.contains(QLatin1String(c.name))) << c.name;
  }
  // A name that is a folder cannot be opened at all.
  QDir(data.path()).mkdir("folder.dat");
  const auto folder = shell::viewer::RechercheLwCarte(data.file("folder.dat"), tc::layout(), english);
  EXPECT_TRUE(folder.rows.empty());
  EXPECT_FALSE(folder.problem.isEmpty());
  // A file that does not exist counts as having no cards. It reports no problem, unlike a path
  // that exists but cannot be opened.
  EXPECT_TRUE(
      shell::viewer::RechercheLwCarte(data.file("none.dat"), tc::layout(), english).problem.isEmpty());
}

class VisualWindowTest : public CardViewerTest {
protected:
  // Settings are cleared both before and after each test, so a stored ClicLB or LocaAppCart does
  // not leak between tests. Three files are written, and the upper-case extension of Gamma.DAT is
  // what keeps it out of the list.
  void SetUp() override {
    clearSettings();
    QDir().mkpath(english.gamesFolder());
    EcrireValeurReg("LocaAppCart", english.gamesFolder());
    write("Alpha.dat", gameBytes({{"1", "D"}, {"2", "J", "Martin"}}));
    write("beta.dat", gameBytes({{"1", "E"}, {"2", "E"}, {"3", "D"}}));
    write("Gamma.DAT", gameBytes({{"1", "D"}}));
  }
  void TearDown() override { clearSettings(); }
  void write(const QString& name, const QByteArray& bytes) {
    QFile file(english.gamesFolder() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  std::unique_ptr<TFrmVisual> window() {
    // The callback is handed each file name the window asks about and records it in `asked`. It
    // answers "US" only for beta.dat, which the tests below see shown as Bingo. FormShow runs
    // before the window is returned, because it is what fills the list and the grid.
    auto w = std::make_unique<TFrmVisual>(english, tc::layout(), [this](const QString& name) {
      asked << name;
      return name == QLatin1String("beta.dat") ? QStringLiteral("US") : QString();
    });
    w->FormShow();
    return w;
  }
  QStringList asked;
};

TEST_F(VisualWindowTest, ShowsTheStoredGameOfTheListWithItsKind) {
  // ClicLB "1" picks the second list entry, beta.dat, since Alpha.dat sorts first. Stored values
  // 0, 5 and -3 all fall back to Alpha.dat.
  EcrireValeurReg("ClicLB", "1");
  auto w = window();
  EXPECT_EQ(w->ComboBox1->count(), 2); // "Gamma.DAT" is not a game of the list
  EXPECT_EQ(w->ComboBox1->currentText(), "beta.dat");
  EXPECT_EQ(w->TypeTirage, "Bingo");
  EXPECT_EQ(w->nomf, QDir(english.gamesFolder()).filePath("beta.dat"));
  ASSERT_EQ(w->model()->rowCount(), 3);
  EXPECT_EQ(w->model()->index(0, CardTableModel::TypeJeu).data().toString(), "Bingo");
  EXPECT_EQ(w->model()->index(2, CardTableModel::ColNmFic).data().toString(), "beta.dat");
  EXPECT_TRUE(notices.seen().isEmpty());
  EXPECT_EQ(LireValeurReg("ClicLB"), "1"); // the viewer writes nothing

  for (const char* stored : {"0", "5", "-3"}) {
    EcrireValeurReg("ClicLB", stored);
    EXPECT_EQ(window()->ComboBox1->currentText(), "Alpha.dat") << stored;
  }
}

// The game is picked from the list only: a letter typed into it, closed or open, changes nothing.
TEST_F(VisualWindowTest, TypedLettersChooseNoGame) {
  EcrireValeurReg("ClicLB", "1");
  auto w = window();
  w->show();
  // The letter "a" would match Alpha.dat if the combo box searched by typed keys. The selection
  // staying on beta.dat shows that typing picks nothing, whether the list is closed or open.
  QTest::keyClicks(w->ComboBox1, "a");
  EXPECT_EQ(w->ComboBox1->currentText(), "beta.dat");
  w->ComboBox1->showPopup();
  QTest::keyClicks(w->ComboBox1->view(), "a");
  QTest::keyClick(w->ComboBox1->view(), Qt::Key_Return);
  EXPECT_EQ(w->ComboBox1->currentText(), "beta.dat");
  EXPECT_EQ(w->TypeTirage, "Bingo");
}

TEST_F(VisualWindowTest, ChoosingAGameThatHasGoneSaysSoAndKeepsTheGrid) {
  auto w = window();
  ASSERT_EQ(w->model()->rowCount(), 2);
  QFile::remove(english.gamesFolder() + "beta.dat");
  // beta.dat has been deleted before it is chosen. The selection goes back to index 0, one message
  // asks for a game to be created and printed, and the grid keeps Alpha's two rows.
  w->ComboBox1->setCurrentIndex(1);
  w->ComboBox1Change();
  EXPECT_EQ(w->ComboBox1->currentIndex(), 0);
  EXPECT_EQ(notices.texts(), QStringList{english.text(texts::ViewerCreateGameAndPrintFirst)});
  EXPECT_EQ(w->model()->rowCount(), 2);
}

TEST_F(VisualWindowTest, ADamagedGameOpensWithItsReadableCardsAndAMessage) {
  const QByteArray bytes = gameBytes({{"1", "D"}, {"2", "J"}});
  // Cutting 5 bytes damages the last of Alpha's two cards. The window still opens with the one
  // readable card and shows a single message naming the file.
  write("Alpha.dat", bytes.left(bytes.size() - 5));
  auto w = window();
  EXPECT_EQ(w->model()->rowCount(), 1);
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_TRUE(notices.texts().first().contains("Alpha.dat"));
}

TEST_F(VisualWindowTest, WithoutAGamesFolderTheListSaysSoAndTheGridStaysEmpty) {
  // With no games folder stored, the list holds two entries, the first of which is the French
  // "Images indisponibles" even in an English session. The grid stays empty and no message is
  // shown.
  SupprimerValeurReg("LocaAppCart");
  auto w = window();
  EXPECT_EQ(w->ComboBox1->count(), 2);
  EXPECT_EQ(w->ComboBox1->itemText(0), "Images indisponibles");
  EXPECT_EQ(w->model()->rowCount(), 0);
  EXPECT_TRUE(notices.seen().isEmpty());
}
