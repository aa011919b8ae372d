#include "draw/windows/Echange.h"
#include "Cards90.h"
#include "draw/DrawScreens.h"
#include "draw/TMasque.h"
#include "draw/TirageEngine.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "platform/windows/BarcodeWedge.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"
#include "support/InjectedWriteFailure.h"
#include "support/ReaderKeys.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "texts/Common.h"
#include "texts/Echange.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <random>

namespace {

// A games folder with one 90-ball game whose bar-code identifier is 1234567: cards 1 to
// 30, in play when `inPlay` holds their number, out of play otherwise.
struct EchangeGame {
  explicit EchangeGame(const QList<int>& inPlay = {}, const QString& langue = "Eng", const QString& type = {})
      : services(langue, "ZWK", folder.path()) {
    clearSettings();
    QDir().mkpath(services.gamesFolder());
    std::vector<platform::Record> records;
    platform::Record header(games::tcarte::layout());
    header.setText(games::tcarte::Num, u"0");
    header.setText(games::tcarte::LgnCarte, u"00000,00");
    header.setText(games::tcarte::InfMB, u"1234567          ");
    header.setText(games::tcarte::DispC, type);
    records.push_back(header);
    std::mt19937 random(5);
    for (int i = 1; i <= 30; ++i) {
      platform::Record card(games::tcarte::layout());
      card.setText(games::tcarte::LgnCarte, cards90::randomLine(i, random));
      card.setText(games::tcarte::EtatCarte, inPlay.contains(i) ? u"J" : u"E");
      card.setText(games::tcarte::Nom, u"Martin");
      records.push_back(card);
    }
    file().create(records);
  }
  platform::RecordFile file() const { return {services.gamesFolder() + "Loto.dat", games::tcarte::layout()}; }
  platform::Record record(int card) const { return *file().read(card); }
  QString line(int card) const { return record(card).text(games::tcarte::LgnCarte); }

  TempFolder folder;
  ShellServices services;
};

// Stands in for the draw screen: the 90-ball engine takes the cards it is handed.
struct RecordingScreens : draw::DrawScreens {
  void showDraw(const draw::DrawStart& start) override {
    starts.append(start);
    const draw::TirageEngine engine(start.cardLines, [](int) { return 0; });
    engineCards.append(engine.cardCount());
    if (during) during();
  }
  QList<draw::DrawStart> starts;
  QList<int> engineCards;
  std::function<void()> during; // what happens while the draw screen is open
};

struct Window {
  explicit Window(EchangeGame& game) : form(game.services, screens) {
    form.show(); // the opening runs as the window is first shown
    form.activateWindow();
  }
  RecordingScreens screens;
  TfrmEchange form;
};

int selectedCount(const QListWidget* list) { return int(list->selectedItems().size()); }

QStringList cards(const QList<int>& numbers) {
  QStringList texts;
  for (int n : numbers)
    texts << QString::number(n).rightJustified(5, u'0');
  return texts;
}

// What the window manager does on Alt+F4 or a click on a window's close box: it asks the
// window to close.
bool windowManagerCloses(QWidget& window) {
  QCloseEvent close;
  QSpontaneKeyEvent::setSpontaneous(&close);
  QCoreApplication::instance()->notify(window.windowHandle(), &close); // sendEvent would unmark it
  return !window.isVisible();
}

void pressAlt(QWidget& window) {
  QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(window.windowHandle(), &alt);
}

} // namespace

TEST(EchangeTest, ARangeSeriesSingleCardAndScanAreHandedExactlyToTheDrawEngine) {
  RecordingNotices notices;
  EchangeGame game;
  game.services.Utils_Code_Barre_YN = "Y";
  Window w(game);
  ASSERT_TRUE(w.form.wedge());
  ASSERT_EQ(w.form.data().barcodeId(), "1234567");
  ASSERT_EQ(w.form.ListBox2->count(), 30);
  EXPECT_EQ(w.form.Label6->text(), "30");

  const auto bringIn = [&](const QString& first, const QString& last, const QString& series) {
    w.form.Edit4->setText(first);
    w.form.Edit5->setText(last);
    w.form.Edit6->setText(series);
    w.form.VerActSLB();
    notices.answer(platform::mrYes);
    w.form.Button3Click();
  };
  bringIn("6", "3", {});               // a range, ends in either order
  bringIn({}, {}, "12.10,20-21 25");   // a series: "." for ",", blanks and ranges
  QTest::keyClicks(w.form.Edit6, "7"); // a single card, selected as it is typed
  EXPECT_EQ(selectedCount(w.form.ListBox2), 1);
  notices.answer(platform::mrYes);
  w.form.Button3Click();
  EXPECT_EQ(notices.seen().last().kind, RecordingNotices::Kind::Dialog);
  EXPECT_TRUE(notices.seen().last().text.contains("include (for this session only) these 1 card(s)"));

  // A scan while a selection is being typed: the scanned card alone moves.
  w.form.Edit6->setFocus();
  QTest::keyClicks(w.form.Edit6, "5-");
  const qsizetype shown = notices.seen().size();
  typeAsReader(w.form, "1234567000282\r");
  // The Enter that ends the scan presses no button of the window.
  EXPECT_EQ(notices.seen().size(), shown) << notices.texts().join("|").toStdString();
  const QList<int> chosen{3, 4, 5, 6, 7, 10, 12, 20, 21, 25, 28};
  EXPECT_EQ(w.form.data().inPlay(), cards(chosen));
  EXPECT_EQ(w.form.Label5->text(), "11");
  ASSERT_EQ(w.form.ListBox1->count(), 11);

  w.form.Button7->click();
  ASSERT_EQ(w.screens.starts.size(), 1);
  QStringList lines;
  for (int n : chosen)
    lines << game.line(n);
  EXPECT_EQ(w.screens.starts[0].cardLines, lines);
  EXPECT_EQ(w.screens.engineCards, QList<int>{11});
  EXPECT_EQ(w.screens.starts[0].gamePath, game.services.gamesFolder() + "Loto.dat");
  EXPECT_EQ(game.record(28).text(games::tcarte::EtatCarte), "E") << "temporary moves leave the file alone";

  // Scanned again, the card goes back out of play; the cards selected in play before the
  // scan are no longer selected, and the caption says so.
  w.form.Edit1->setText("3");
  w.form.Edit2->setText("7");
  w.form.VerActSLA();
  QCoreApplication::processEvents();
  ASSERT_EQ(w.form.gbl->title(), game.services.text(texts::IncludedCardsCountPrefix) + "5" +
                                     game.services.text(texts::SelectedCardsSuffix));
  w.form.Edit1->clear();
  w.form.Edit2->clear();
  typeAsReader(w.form, "1234567999999\r"); // another card read between: no double read
  typeAsReader(w.form, "1234567000282\r");
  EXPECT_FALSE(w.form.data().inPlay().contains("00028"));
  QCoreApplication::processEvents();
  EXPECT_EQ(selectedCount(w.form.ListBox1), 0);
  EXPECT_EQ(w.form.gbl->title(), game.services.text(texts::IncludedCardsCountPrefix) + "0" +
                                     game.services.text(texts::SelectedCardsSuffix));
}

// A card read empties the six selection fields, and again 50 ms later: what comes into one
// right after the card is gone too. A range field takes five characters: a scan typed into it
// fills it before the code is recognised.
TEST(EchangeTest, ACardReadEmptiesTheSelectionFieldsAndAgainAMomentLater) {
  const struct {
    QLineEdit* TfrmEchange::*field;
    const char* typed;
  } cases[] = {{&TfrmEchange::Edit1, ""},
               {&TfrmEchange::Edit4, ""},
               {&TfrmEchange::Edit5, "2"},
               {&TfrmEchange::Edit2, "1234"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    RecordingNotices notices;
    EchangeGame game;
    game.services.Utils_Code_Barre_YN = "Y";
    Window w(game);
    QLineEdit* field = w.form.*c.field;
    ASSERT_EQ(field->maxLength(), 5);
    w.form.Edit3->setText("9");
    field->setFocus();
    QTest::keyClicks(field, c.typed);
    typeAsReader(w.form, "1234567000282\r");
    EXPECT_EQ(w.form.data().inPlay(), cards({28}));
    for (const QLineEdit* edit :
         {w.form.Edit1, w.form.Edit2, w.form.Edit3, w.form.Edit4, w.form.Edit5, w.form.Edit6})
      EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
    QTest::keyClicks(field, "3");
    ASSERT_EQ(field->text(), "3");
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->text().isEmpty(); })) << "not emptied after the card";
  }
}

// Another game's code read into a range field selects as its digits arrive ("37", "376"...
// select none of the thirty cards); taken back out, it leaves the selection as it was before
// the code, clicks included, and the caption counts it.
TEST(EchangeTest, AnotherGamesCodeInARangeFieldLeavesTheSelectionAsItWas) {
  RecordingNotices notices;
  EchangeGame game;
  game.services.Utils_Code_Barre_YN = "Y";
  Window w(game);
  ASSERT_TRUE(w.form.wedge());
  w.form.Edit4->setFocus();
  typeAsReader(w.form, "3");
  const QRect five = w.form.ListBox2->visualItemRect(w.form.ListBox2->item(4));
  QTest::mouseClick(w.form.ListBox2->viewport(), Qt::LeftButton, {}, five.center());
  const QString twoSelected = game.services.text(texts::ExcludedCardsCountPrefix) + "2" +
                              game.services.text(texts::SelectedCardsSuffix);
  ASSERT_EQ(w.form.gblh->title(), twoSelected);
  w.form.Edit4->setFocus();
  typeAsReader(w.form, "7654321000428\r");
  QCoreApplication::processEvents();
  EXPECT_EQ(w.form.Edit4->text(), "3");
  EXPECT_EQ(selectedCount(w.form.ListBox2), 2);
  EXPECT_TRUE(w.form.ListBox2->item(4)->isSelected());
  EXPECT_EQ(w.form.gblh->title(), twoSelected);
}

TEST(EchangeTest, AnInvalidEntryKeepsTheSelectionAndNothingInPlayStartsNoDraw) {
  RecordingNotices notices;
  EchangeGame game({2});
  Window w(game);
  w.form.Edit3->setText("2");
  w.form.VerActSLA();
  ASSERT_EQ(selectedCount(w.form.ListBox1), 1);
  for (const char* invalid : {"2,0", "10001", "5-"}) {
    w.form.Edit3->setText(invalid);
    w.form.VerActSLA();
    EXPECT_EQ(selectedCount(w.form.ListBox1), 1) << invalid;
  }
  notices.answer(platform::mrYes);
  w.form.Button2Click();
  ASSERT_TRUE(w.form.data().inPlay().isEmpty());
  notices.clear();
  w.form.Button7->click();
  EXPECT_TRUE(w.screens.starts.isEmpty());
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].title, "Game Not avalaible.");

  // Nothing selected: a message, nothing moves.
  notices.clear();
  w.form.Button3Click();
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_TRUE(notices.seen()[0].text.startsWith("No card selection."));
  EXPECT_EQ(w.form.data().outOfPlay().size(), 30);
}

TEST(EchangeTest, APermanentMoveSurvivesAReopenAndAFailedWriteMovesNothing) {
  RecordingNotices notices;
  EchangeGame game({2, 4});
  EcrireValeurReg("InfEchange", "P");
  {
    Window w(game);
    EXPECT_TRUE(w.form.RadioButton2->isChecked());
    w.form.Edit3->setText("2");
    w.form.VerActSLA();
    w.form.ListBox1->item(1)->setData(Qt::UserRole, "untouched"); // "00004"
    notices.answer(platform::mrYes);
    w.form.Button2Click();
    EXPECT_TRUE(notices.seen().last().text.contains("exclude permanently these 1 card(s)"));
    // The card moved between the lists; the rows of the others were not made anew.
    ASSERT_EQ(w.form.ListBox1->count(), 1);
    EXPECT_EQ(w.form.ListBox1->item(0)->data(Qt::UserRole), "untouched");
    EXPECT_EQ(w.form.ListBox2->findItems("00002", Qt::MatchExactly).size(), 1);
  }
  EXPECT_EQ(game.record(2).text(games::tcarte::EtatCarte), "E");
  EXPECT_EQ(game.record(2).text(games::tcarte::Nom), "") << "the holder goes with the move";

  Window w(game);
  EXPECT_EQ(w.form.data().inPlay(), cards({4}));
  EXPECT_TRUE(w.form.data().outOfPlay().contains("00002"));
  const QByteArray before = [&] {
    QFile f(game.file().path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  w.form.Edit3->setText("4");
  w.form.VerActSLA();
  notices.clear();
  notices.answer(platform::mrYes);
  {
    const InjectedWriteFailure full(ENOSPC);
    w.form.Button2Click();
  }
  EXPECT_EQ(w.form.data().inPlay(), cards({4}));
  EXPECT_EQ(w.form.ListBox1->count(), 1);
  ASSERT_EQ(notices.seen().size(), 2);
  EXPECT_EQ(notices.seen()[1].text,
            game.services.text(texts::GameFileNotWrittenNoCardChanged) + "\nCause: the disk is full.");
  QFile after(game.file().path());
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), before);
}

TEST(EchangeTest, CaptionsAndStageNamesFollowTheInterfaceLanguage) {
  const struct {
    const char* langue;
    const char* title;
    int stageNames;
  } cases[] = {{"Eng", "Game Options", 5}, {"Frc", nullptr, 69}};
  for (const auto& c : cases) {
    EchangeGame game({1}, c.langue);
    Window w(game);
    EXPECT_EQ(w.form.windowTitle(), game.services.text(texts::PreparationGameOptionsTitle)) << c.langue;
    if (c.title) {
      EXPECT_EQ(w.form.windowTitle(), c.title);
    }
    EXPECT_FALSE(w.form.windowTitle().isEmpty());
    EXPECT_EQ(w.form.gbl->title(), game.services.text(texts::IncludedCardsGroup));
    EXPECT_EQ(w.form.Button7->text(), game.services.text(texts::StartPlaying));
    EXPECT_FALSE(w.form.Button7->text().isEmpty());
    EXPECT_EQ(w.form.ComboBox4->count(), c.stageNames) << c.langue;
    EXPECT_TRUE(w.form.ComboBox4->currentText().isEmpty());
  }
}

TEST(EchangeTest, ABingoGameHandsOverItsPatternsAndAnEmptyChoiceAsNoPattern) {
  RecordingNotices notices;
  EchangeGame game({1, 2}, "Eng", "US");
  const QString folder = game.services.fullPath(game.services.STR_CHEM_MASQUES_SL);
  QDir().mkpath(folder);
  std::vector<platform::Record> patterns;
  for (const char* name : {"Croix", "Angles"}) {
    platform::Record r(draw::tmasque::layout());
    r.setInteger(draw::tmasque::ID, static_cast<int>(patterns.size()) + 1);
    r.setText(draw::tmasque::Nom, QString::fromLatin1(name));
    r.setText(draw::tmasque::Pattern, QString::fromLatin1(name).toUpper());
    patterns.push_back(r);
  }
  ASSERT_TRUE(platform::RecordFile(folder + "LstPtrn.dat", draw::tmasque::layout()).create(patterns));

  Window w(game);
  EXPECT_TRUE(w.form.Button1->isVisibleTo(&w.form));
  EXPECT_FALSE(w.form.Button7->isVisibleTo(&w.form));
  EXPECT_FALSE(w.form.GroupBox6->isVisibleTo(&w.form));
  ASSERT_EQ(w.form.ComboBox2->count(), 3);
  EXPECT_EQ(w.form.ComboBox2->currentText(), "(Vide)");
  QTest::keyClicks(w.form.ComboBox2, "C");
  EXPECT_EQ(w.form.ComboBox2->currentText(), "(Vide)") << "a typed letter chooses nothing";
  w.form.ComboBox2->showPopup();
  QTest::keyClicks(w.form.ComboBox2->view(), "C");
  QTest::keyClick(w.form.ComboBox2->view(), Qt::Key_Return);
  EXPECT_EQ(w.form.ComboBox2->currentText(), "(Vide)") << "nor in the open list";
  w.form.ComboBox2->setCurrentIndex(w.form.ComboBox2->findText("Croix"));
  w.form.ComboBox3->setCurrentIndex(w.form.ComboBox3->findText("(Vide)"));
  w.form.Button1->click();
  ASSERT_EQ(w.screens.starts.size(), 1);
  const draw::DrawStart& start = w.screens.starts[0];
  EXPECT_TRUE(start.bingo);
  EXPECT_EQ(start.cardLines, (QStringList{game.line(1), game.line(2)}));
  EXPECT_EQ(start.patternA, "Croix");
  EXPECT_EQ(start.squaresA, "CROIX");
  EXPECT_TRUE(start.patternB.isEmpty());
  EXPECT_TRUE(start.squaresB.isEmpty());
  EXPECT_TRUE(notices.seen().isEmpty()) << notices.texts().join("|").toStdString();
}

// The pattern folder without its file: the organiser is told once, both lists offer no pattern.
TEST(EchangeTest, AMissingPatternFileIsSaidOnceAndLeavesNoPatternToChoose) {
  RecordingNotices notices;
  EchangeGame game({1, 2}, "Eng", "US");
  QDir().mkpath(game.services.fullPath(game.services.STR_CHEM_MASQUES));
  Window w(game);
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].title, game.services.text(texts::NoteTitle));
  EXPECT_EQ(notices.seen()[0].text, game.services.text(texts::CannotReadGameInfoInFolder) + '\n' +
                                        game.services.text(texts::RestartOrReinstallProgram));
  for (QComboBox* list : {w.form.ComboBox2, w.form.ComboBox3}) {
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentText(), "(Vide)");
  }
}

// With the reader on, Alt+F4 closes no window while the draw preparation is open, but
// closes the draw screen of a draw started from it; a close box still closes the window.
TEST(EchangeTest, WithTheReaderOnAltF4ClosesNoWindowExceptDuringADraw) {
  EchangeGame game({1});
  game.services.Utils_Code_Barre_YN = "Y";
  {
    Window w(game);
    ASSERT_TRUE(w.form.wedge());
    bool drawScreenClosed = false;
    w.screens.during = [&drawScreenClosed] {
      QWidget drawScreen;
      drawScreen.show();
      pressAlt(drawScreen);
      drawScreenClosed = windowManagerCloses(drawScreen);
    };
    w.form.Button7->click();
    ASSERT_EQ(w.screens.starts.size(), 1);
    EXPECT_TRUE(drawScreenClosed);
    pressAlt(w.form);
    EXPECT_FALSE(windowManagerCloses(w.form));
  }
  Window w(game);
  EXPECT_TRUE(windowManagerCloses(w.form)); // the close box: no Alt key
}
