/*
 * Drives the automatic-game window on screen. The fixture builds ShellServices over its own temp
 * folder, records the two main-window call-backs and shows the window; start types a name and
 * clicks the launch button. The build runs in timer slices, so waitUntilClosed pumps the event
 * loop until the window hides, with a deadline. The tests cover loto and bingo creation, the
 * edition without bingo, refused names, a missing games folder, and a write cut short by a
 * file-size cap.
 */
#include "games/windows/CreaTir.h"
#include "FileSizeLimit.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "shell/Services.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "texts/Common.h"
#include "texts/CreaTir.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The window over a data folder of its own, with the main window's call-backs recorded.
class CreaTirTest : public ::testing::Test {
protected:
  // open must come before any other helper, because it makes the services and the window; the
  // edition decides whether bingo is offered.
  void open(const char* langue, const char* edition = "ZWK") {
    services = std::make_unique<ShellServices>(QString::fromLatin1(langue), QString::fromLatin1(edition),
                                               folder.path());
    QDir().mkpath(services->gamesFolder());
    services->CreationListeCarte = [this] { ++listsRebuilt; };
    services->FichRecentsCreationNvFic = [this](const QString& path) { recents.append(path); };
    window = std::make_unique<TfrmCreaTir>(*services);
    window->show();
  }
  void start(const QString& name) {
    window->EdtNomTirage->setText(name);
    window->BtnLancement->click();
  }
  // Lets the timer slices run until the window closes.
  void waitUntilClosed() {
    // The 20-second deadline makes a stuck creation fail the test rather than hang it.
    const QDeadlineTimer deadline(20000);
    while (window->isVisible() && !deadline.hasExpired())
      QApplication::processEvents();
    ASSERT_FALSE(window->isVisible());
  }
  void pressEscape() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &press);
  }
  // Hidden files are listed too, so a leftover temporary file would show.
  QStringList games() const { return QDir(services->gamesFolder()).entryList(QDir::Files | QDir::Hidden); }

  TempFolder folder;
  RecordingNotices notices;
  std::unique_ptr<ShellServices> services;
  std::unique_ptr<TfrmCreaTir> window;
  int listsRebuilt = 0;
  QStringList recents;
};

TEST_F(CreaTirTest, CreatesALotoGameAndRefusesToCloseWhileWriting) {
  open("Frc");
  EXPECT_EQ(window->windowTitle(), services->text(texts::NewAutomaticGameTitle));
  EXPECT_EQ(window->LblNomTirage->text(), QStringLiteral("Nom du jeu:"));
  EXPECT_TRUE(window->RbtChoixLoto->isChecked());
  EXPECT_TRUE(window->GbxGauge->isHidden());

  // The name is trimmed and its slash turned into '-', which gives Loto-samedi.dat.
  start(QStringLiteral("  Loto/samedi "));
  ASSERT_TRUE(window->writing());
  EXPECT_FALSE(window->GbxGauge->isHidden());
  EXPECT_TRUE(window->BtnLancement->isHidden());
  EXPECT_EQ(window->Label1->text(), QStringLiteral("Merci de patienter pendant la création du jeu."));
  // While writing, close() returns false and Escape leaves the window open.
  EXPECT_FALSE(window->close());
  pressEscape();
  EXPECT_TRUE(window->isVisible());

  waitUntilClosed();
  EXPECT_EQ(window->result(), QDialog::Accepted);
  const QString path = services->gamesFolder() + "Loto-samedi.dat";
  EXPECT_EQ(QFileInfo(path).size(), 11201 * 573);
  // The file holds 11201 records of 573 bytes, and the header capacity is 11200.
  EXPECT_EQ(games::gamefile::readHeader(path).capacity, QStringLiteral("11200"));
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].title, services->text(texts::InformationTitle));
  EXPECT_EQ(notices.seen()[0].text, services->text(texts::GameCreationFinished) + '\n' +
                                        services->text(texts::GameReadyForCardEdition) + '\n' +
                                        services->text(texts::SelectCreatePrintCards));
  // A finished loto rebuilds the card list once and is added to the recent games.
  EXPECT_EQ(listsRebuilt, 1);
  EXPECT_EQ(recents, QStringList{path});
  EXPECT_TRUE(window->Label1->isHidden());
}

TEST_F(CreaTirTest, CreatesABingoGameThatStaysOutOfTheRecentGames) {
  open("Eng");
  EXPECT_EQ(window->LblNomTirage->text(), QStringLiteral("Game Name:"));
  // Choosing bingo relabels the launch button and the gauge box.
  window->RbtChoixBingo->click();
  EXPECT_EQ(window->BtnLancement->text(), QStringLiteral("Create new bingo"));
  EXPECT_EQ(window->GbxGauge->title(), QStringLiteral("New Bingo"));

  start(QStringLiteral("Bingo"));
  ASSERT_TRUE(window->writing());
  EXPECT_FALSE(window->BtnLancement->isEnabled());
  EXPECT_EQ(window->Label1->text(), services->text(texts::PreparingDraw));
  waitUntilClosed();

  const games::gamefile::GameHeader header =
      games::gamefile::readHeader(services->gamesFolder() + "Bingo.dat");
  // Header type "US" and capacity 10000 mark a bingo file of 10001 records.
  EXPECT_EQ(header.type, QStringLiteral("US"));
  EXPECT_EQ(header.capacity, QStringLiteral("10000"));
  EXPECT_EQ(QFileInfo(services->gamesFolder() + "Bingo.dat").size(), 10001 * 573);
  EXPECT_EQ(listsRebuilt, 1);
  EXPECT_TRUE(recents.isEmpty());
  EXPECT_TRUE(window->BtnLancement->isEnabled());
}

TEST_F(CreaTirTest, TheOtherEditionOffersNoBingo) {
  // Edition "VYQ" hides the bingo choice.
  open("Frc", "VYQ");
  EXPECT_TRUE(window->RbtChoixBingo->isHidden());
}

// Each refusal is an information box; the window stays open with the typed name, even
// when it is activated again after the box.
TEST_F(CreaTirTest, RefusedNamesLeaveTheWindowOpen) {
  open("Eng");
  folder.write(services->STR_CHEM_CART_SL.mid(1) + "Loto.dat", "older game");
  const struct {
    QString typed;
    QString text;
  } cases[] = {
      {QStringLiteral("   "), services->text(texts::EnterGameName)},
      {QStringLiteral("LOTO"), services->text(texts::GameNameAlreadyUsed) + '\n' +
                                   services->text(texts::NoTwoGamesWithSameName) + '\n' +
                                   services->text(texts::ChangeEnteredName)},
  };
  for (const auto& c : cases) {
    notices.clear();
    start(c.typed);
    ASSERT_EQ(notices.seen().size(), 1);
    EXPECT_EQ(notices.seen()[0].title, services->text(texts::NoteTitle));
    EXPECT_EQ(notices.seen()[0].text, c.text);
    // Activating the window after the box must keep the typed name and leave the window idle.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_EQ(window->EdtNomTirage->text(), c.typed);
    EXPECT_FALSE(window->writing());
    EXPECT_TRUE(window->isVisible());
  }
  EXPECT_EQ(TempFolder::read(services->gamesFolder() + "Loto.dat"), QByteArray("older game"));

  // A file the disk would refuse (a folder stands in its place): told before any card is built.
  ASSERT_TRUE(QDir().mkpath(services->gamesFolder() + "Dossier.dat"));
  notices.clear();
  start(QStringLiteral("Dossier"));
  // A name the disk would refuse raises an error box, and no build starts.
  EXPECT_FALSE(window->writing());
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].title, services->text(texts::ErrorTitle));
  EXPECT_EQ(notices.seen()[0].text, services->text(texts::FileCreationFailed) + '\n' +
                                        services->text(texts::FileReadWriteProblem) +
                                        QStringLiteral("\nCause: a folder of that name is in the way."));
  EXPECT_EQ(games(), QStringList{"Loto.dat"});

  // With the games folder gone, the launch is refused with the missing-cards message, and the list
  // is never rebuilt.
  QDir(services->gamesFolder()).removeRecursively();
  notices.clear();
  start(QStringLiteral("Loto"));
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].text, services->text(texts::CardsFileMissing) + '\n' +
                                        services->text(texts::RestartOrReinstallProgram));
  EXPECT_EQ(listsRebuilt, 0);
}

TEST_F(CreaTirTest, FailedWriteReportsAnErrorAndLeavesNoFile) {
  open("Frc");
  {
    // A cap of 3000 records stops the loto write. The window closes rejected, no file stays, the
    // list is still rebuilt once, and no recent game is added.
    FileSizeLimit limit(573 * 3000);
    start(QStringLiteral("Plein"));
    waitUntilClosed();
  }
  EXPECT_EQ(window->result(), QDialog::Rejected);
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].title, services->text(texts::ErrorTitle));
  EXPECT_EQ(notices.seen()[0].icon, platform::NoticeIcon::Error);
  EXPECT_EQ(notices.seen()[0].text, services->text(texts::FileCreationFailed) + '\n' +
                                        services->text(texts::FileReadWriteProblem) +
                                        QStringLiteral("\nCause : le disque est plein."));
  EXPECT_TRUE(games().isEmpty());
  EXPECT_EQ(listsRebuilt, 1);
  EXPECT_TRUE(recents.isEmpty());
}

} // namespace
