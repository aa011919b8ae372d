/*
 * Drives the draw window TfrmTirage and the sound dialog TFrmSon as an operator would, by clicks,
 * typed text, key presses and direct calls, then checks the engine, the widgets, the sounds
 * played, the messages shown and the settings stored. DrawScreen builds each test's world: a card
 * file in a temporary games folder, a temporary program folder holding silent wave files, empty
 * settings, and hooks that give the window a seeded random source and two hand-fired timers. steps
 * runs the pauses of an announcement and automatic the turns of the interval draw, so a test moves
 * time on by calling fire. Messages go to a RecordingNotices that answers questions as a test has
 * set, and sounds go to a RecordingWavePlayer whose endCurrent ends the sound playing.
 */
#include "draw/windows/Tirage.h"
#include "Cards90.h"
#include "SettleRoll.h"
#include "TextualCheck90.h"
#include "draw/ExoResults.h"
#include "draw/windows/CartePanel.h"
#include "draw/windows/FrmChoixSon.h"
#include "draw/windows/ZTBis.h"
#include "games/TCarte.h"
#include "platform/MessageDialog.h"
#include "platform/RecordFile.h"
#include "platform/WaveFile.h"
#include "platform/windows/AnimatedLabel.h"
#include "platform/windows/DesktopAlert.h"
#include "platform/windows/Led.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/SettingsStore.h"
#include "shell/windows/ScreenFit.h"
#include "support/FreshSettings.h"
#include "support/PageOps.h"
#include "support/RecordingNotices.h"
#include "support/RecordingWavePlayer.h"
#include "support/TempFolder.h"
#include "texts/Tirage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include "StepTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// A draw screen over a game file of `lines`, in a program folder of its own holding the
// sounds the test names; settings start empty and the sounds go to a recording player.
struct DrawScreen {
  // Every card is held by `holder` (surname, first name).
  DrawScreen(const QStringList& lines, const QStringList& sounds, const char* langue = "Eng",
             std::pair<QString, QString> holder = {QStringLiteral("Martin"), QStringLiteral("Louise")})
      : services(QString::fromLatin1(langue), "ZWK", folder.path()) {
    // Starts from empty settings, so values stored by another test cannot leak in.
    clearSettings();
    // Points the program folder at the test's own, so sound paths resolve under program and
    // played() can show them relative to it.
    qputenv("PELLANDRA_PROGRAM_DIR", program.path().toLocal8Bit());
    for (const QString& sound : sounds) {
      QDir().mkpath(QFileInfo(program.file(sound)).path());
      // Each sound is 100 silent samples at 8000 Hz. Its subfolder, such as Sons or SonsEng, is
      // made first.
      program.write(sound, platform::waveBytes(std::vector<std::int16_t>(100), 8000));
    }
    std::vector<platform::Record> records;
    // The file opens with a header record, followed by one record for each card.
    platform::Record header(games::tcarte::layout());
    header.setText(games::tcarte::LgnCarte, QStringLiteral("00000,00"));
    records.push_back(header);
    for (const QString& line : lines) {
      platform::Record card(games::tcarte::layout());
      // The card number is the first five characters of the line, as in "00007".
      card.setText(games::tcarte::Num, line.left(5));
      card.setText(games::tcarte::EtatCarte, QStringLiteral("J"));
      card.setText(games::tcarte::LgnCarte, line);
      card.setText(games::tcarte::Nom, holder.first);
      card.setText(games::tcarte::Prenom, holder.second);
      records.push_back(card);
    }
    QDir().mkpath(services.gamesFolder());
    start.gamePath = services.gamesFolder() + QStringLiteral("Loto.dat");
    platform::RecordFile(start.gamePath, games::tcarte::layout()).create(records);
    start.cardLines = lines;
  }
  // The window goes first, while the program-folder variable and the settings still stand. Both
  // are then cleared for the next test.
  ~DrawScreen() {
    window.reset();
    qunsetenv("PELLANDRA_PROGRAM_DIR");
    clearSettings();
  }
  // Opens the screen; `seed` drives its random draws.
  TfrmTirage& open(unsigned seed = 1) {
    // Shared, so the generator lives as long as any copy of the callback and every copy draws from
    // one sequence.
    auto generator = std::make_shared<std::mt19937>(seed);
    // The hooks pass the random callback and then automatic and steps, which stand in for the
    // window's timers, so nothing moves until a test calls fire. Opening again replaces, and so
    // destroys, any window opened before.
    window = std::make_unique<TfrmTirage>(
        services, start, nullptr,
        draw::DrawHooks{
            [generator](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(*generator); },
            &automatic, &steps});
    // Replaces the print window. It counts prints and keeps the texts placed in rectangles on the
    // first page as the list headings.
    window->showPrintWindow = [this](TMainForm& form) {
      ++printed;
      for (const platform::PageOp& op : ops(form.document(), 0, platform::PageOp::TextInRect))
        headings.append(op.text);
    };
    // The window is shown before the reference is returned, so every test starts on a visible
    // window.
    window->show();
    return *window;
  }
  // Writes settings by name before the window reads them. Most tests turn off animation, counter
  // sound and spoken number, so each announcement ends at once.
  static void settle(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values)
      EcrireValeurReg(QString::fromLatin1(name), QString::fromLatin1(value));
  }
  // Texts in the list of one category, in screen order: 0 SLU, 1 SLL, 2 DLU, 3 DL, 4 TLGU, 5 TLG.
  QStringList listed(int category) const {
    const QAbstractItemModel* model = window->categoryLists[static_cast<std::size_t>(category)]->model();
    QStringList cards;
    for (int row = 0; row < model->rowCount(); ++row)
      cards.append(model->index(row, 0).data().toString());
    return cards;
  }
  // Each sound played, as "loop" or "once" and then its path relative to the program folder, such
  // as "once Sons/70.wav".
  QStringList played() const {
    QStringList out;
    for (const auto& sound : player.played)
      out.append((sound.repeat == platform::Repeat::Loop ? "loop " : "once ") +
                 QDir(program.path()).relativeFilePath(sound.path));
    return out;
  }

  // Both are declared before services, so both folders exist when services is built from folder's
  // path in the constructor's initialiser list.
  TempFolder folder, program;
  ShellServices services;
  RecordingNotices notices;
  RecordingWavePlayer player;
  // Pauses of an announcement and of the number pages. due gives the delay asked for, in
  // milliseconds.
  StepTimer steps;
  // Turns of the interval draw.
  StepTimer automatic;
  draw::DrawStart start;
  std::unique_ptr<TfrmTirage> window;
  // Times the print window was asked for.
  int printed = 0;
  QStringList headings; // of the lists printed
};

// Spoken-number files: 01 to 19, then the tens 20 to 90, since 71 is said as 70 then 01. The step
// is 1 below 20 and 10 from 20 on, giving 19 + 8 = 27 files.
QStringList tirageEnglishWords() {
  QStringList files;
  for (int n = 1; n <= 90; n += n < 20 ? 1 : 10)
    files.append(QStringLiteral("Sons/%1.wav").arg(n, 2, 10, QChar(u'0')));
  return files;
}

// One card whose first line is 1, 12, 23, 34, 45.
const cards90::Rows kTirageCard = {{{1, 12, 23, 34, 45}, {2, 13, 24, 35, 46}, {3, 14, 25, 36, 47}}};

} // namespace

// An evening: 400 cards in play, random draws until a card is full, then closing.
TEST(TirageTest, AScriptedEveningShowsTheRightWinnersAndWritesTheirResultList) {
  // The test relies on card n being lines[n - 1].
  const QStringList lines = cards90::randomGame(400, 17);
  DrawScreen draw(lines, {});
  // Animation, counter sound, spoken number and full-screen page are off, so each click's
  // announcement ends at once.
  DrawScreen::settle({{"AnimCpt", "N"}, {"SonTirNm", "N"}, {"LectNm", "N"}, {"PleinEcr", "N"}});
  shell::settings::FullCardScreenEffect.write(false);
  TfrmTirage& window = draw.open(5);
  int guard = 0;
  // guard stops the loop after 90 clicks, all the numbers there are, in case no card is ever full.
  while (window.engine().counts()[draw::Category::TLG] == 0 && ++guard <= 90) {
    ASSERT_TRUE(window.Button1->isEnabled());
    window.Button1->click();
    ASSERT_FALSE(window.announcing()) << "an announcement without animation or sound ends at once";
  }
  ASSERT_GT(window.engine().counts()[draw::Category::TLG], 0);

  // The six lists on screen agree with the check written the plain way.
  const QList<int>& order = window.engine().drawOrder();
  // The reference marks every number but the last, then check adds the last, which gives the lists
  // after the final draw.
  TextualCheck90 reference(lines);
  for (int i = 0; i + 1 < order.size(); ++i)
    reference.mark(draw::twoDigits(order[i]));
  const auto expected = reference.check(draw::twoDigits(order.last()));
  // Screen list i holds the category at onScreen[i], and each indicator is on exactly when its
  // list holds a card.
  const TextualCheck90::List onScreen[6] = {TextualCheck90::SLU, TextualCheck90::SLL,  TextualCheck90::DLU,
                                            TextualCheck90::DL,  TextualCheck90::TLGU, TextualCheck90::TLG};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(draw.listed(i), expected[onScreen[i]]) << "list " << i;
    EXPECT_EQ(window.indicators[static_cast<std::size_t>(i)]->isOn(), !expected[onScreen[i]].isEmpty());
  }
  EXPECT_EQ(window.Label6->text(), QString::number(order.size()));
  EXPECT_EQ(window.Label10->text(), draw::twoDigits(order.last()));
  EXPECT_EQ(window.ListBox1->count(), order.size());
  // The board cell of n is at row (n - 1) / 10, column (n - 1) % 10, so 35 is row 3, column 4. The
  // last number has one colour and earlier numbers another.
  EXPECT_EQ(window.StringGrid1->item((order.last() - 1) / 10, (order.last() - 1) % 10)->background().color(),
            QColor(0xFFFF00));
  EXPECT_EQ(window.StringGrid1->item((order[0] - 1) / 10, (order[0] - 1) % 10)->background().color(),
            QColor(0x00FF00));

  // A winner's card in the panel, with its holder.
  const QString winner = expected[TextualCheck90::TLG].front();
  // Index 5 is the full-card list. ListClick shows the selected card in the panel, with its
  // holder.
  QListView* full = window.categoryLists[5];
  full->setCurrentIndex(full->model()->index(0, 0));
  window.ListClick(5);
  EXPECT_EQ(window.Panel12->text(), " >> Card belonging to: Martin Louise");

  // Cells 1 to 27 of the line hold the card, with "00" for an empty cell. Every filled cell is
  // drawn, because the card is full.
  const QStringList cells = lines[winner.toInt() - 1].split(u',');
  for (int i = 1; i <= 27; ++i)
    if (cells[i] != "00") {
      EXPECT_EQ(window.PnlFondCom->cellColour(i), QColor(0x00FF00)) << i;
    }
  // Typing a card's number in a list moves to it, and the panel shows that card.
  QListView* singles = window.categoryLists[1];
  // Needs at least two cards in the one-line list, so that typing the second card's number is a
  // move.
  ASSERT_GE(singles->model()->rowCount(), 2);
  singles->setCurrentIndex(singles->model()->index(0, 0));
  const QString typed = singles->model()->index(1, 0).data().toString();
  // Typing a card's number in the list selects the row with that number.
  QTest::keyClicks(singles, typed);
  EXPECT_EQ(singles->currentIndex().row(), 1);
  const QStringList typedCells = lines[typed.toInt() - 1].split(u',');
  // The panel now shows the typed card: a cell is marked as drawn exactly when it holds a number
  // drawn.
  for (int i = 1; i <= 27; ++i)
    EXPECT_EQ(window.PnlFondCom->cellColour(i) == QColor(0x00FF00),
              typedCells[i] != "00" && order.contains(typedCells[i].toInt()))
        << i;

  // Yes to the closing question: the window closes, prints once and writes the result list.
  draw.notices.answer(platform::mrYes);
  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(draw.printed, 1);
  const QString listName = QFileInfo(window.writtenResultList()).fileName();
  ASSERT_TRUE(listName.endsWith(".txt"));
  EXPECT_EQ(draw.headings, QStringList{listName.chopped(4)}); // headed without ".txt"
  const auto written = draw::readResultList(draw.services, listName);
  ASSERT_TRUE(written);
  // The file holds what resultLines90 gives for this engine.
  EXPECT_EQ(*written, draw::resultLines90(draw.services, window.engine()));
  EXPECT_TRUE(written->contains(winner));
  // Closing leaves the stored full-screen choice as it was.
  EXPECT_EQ(LireValeurReg("PleinEcr"), "N");
}

// Escape asks nothing and ends nothing; closing asks, and No keeps the draw going.
TEST(TirageTest, EscapeAndClosingAskedNoKeepTheDrawGoing) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  TfrmTirage& window = draw.open();
  // Escape is sent with a button of the window focused.
  window.Button11->setFocus();
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(draw.notices.seen().isEmpty());
  // No to the closing question: the window stays after exactly one message, and no list is written
  // or printed.
  draw.notices.answer(platform::mrNo);
  window.close();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(draw.notices.seen().size(), 1);
  EXPECT_TRUE(window.writtenResultList().isEmpty());
  EXPECT_EQ(draw.printed, 0);
}

// The counter sound loops while the number rolls; then the number is said, word after
// word, and no other number may be drawn until the last word has been said.
TEST(TirageTest, TheAnnouncementPlaysTheCounterThenTheSpokenNumberAndHoldsTheNextDraw) {
  // The word files, plus the English counter sound "SonsEng/by default.wav".
  DrawScreen draw({cards90::line(1, kTirageCard)},
                  tirageEnglishWords() + QStringList{"SonsEng/by default.wav"});
  DrawScreen::settle({{"AnimCpt", "O"}, {"SonTirNm", "O"}, {"LectNm", "O"}, {"PleinEcr", "N"}});
  TfrmTirage& window = draw.open();
  // 71 is typed in. With animation on, the number rolls under the counter sound played in a loop,
  // and the drawn number stays hidden.
  ASSERT_EQ(window.controller().requestChosen(71, draw::DrawSource::Typed).refusal,
            draw::TirageController::Refusal::None);
  EXPECT_EQ(draw.played(), QStringList{"loop SonsEng/by default.wav"});
  EXPECT_TRUE(window.lblCodeBreaker->isRunning());
  EXPECT_FALSE(window.Label10->isVisible());

  // While any step of the announcement runs, random draws are refused with StepRunning and Button1
  // is disabled.
  const auto refusedWhileBusy = [&window] {
    EXPECT_EQ(window.controller().requestRandom().refusal, draw::TirageController::Refusal::StepRunning);
    EXPECT_FALSE(window.Button1->isEnabled());
  };
  refusedWhileBusy();
  // Ends the roll: the label shows 71, the loop stops and the first word, 70, is said once.
  settleRoll(window.lblCodeBreaker);
  EXPECT_EQ(window.lblCodeBreaker->text(), "71");
  EXPECT_GE(draw.player.stops, 1);
  EXPECT_EQ(draw.played(), (QStringList{"loop SonsEng/by default.wav", "once Sons/70.wav"}));
  refusedWhileBusy();
  // Ending "70" starts "01", and ending that finishes the announcement and frees the next draw.
  ASSERT_TRUE(draw.player.endCurrent());
  EXPECT_EQ(draw.played().last(), "once Sons/01.wav");
  refusedWhileBusy();
  ASSERT_TRUE(draw.player.endCurrent());

  EXPECT_FALSE(window.announcing());
  EXPECT_TRUE(window.Button1->isEnabled());
  EXPECT_TRUE(window.Label10->isVisible());
  // This draws a number, since the announcement is over.
  EXPECT_EQ(window.controller().requestRandom().refusal, draw::TirageController::Refusal::None);
}

TEST(TirageTest, FrenchNumbersAreSaidInTheVoicesTakingTurns) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {}, "Frc");
  // Spoken numbers only, in voices taking turns.
  DrawScreen::settle({{"AnimCpt", "N"}, {"SonTirNm", "N"}, {"LectNm", "O"}, {"ChxTypeVoixNum", "Alterne"}});
  TfrmTirage& window = draw.open();
  for (int number : {5, 12, 40}) {
    // Each number is one file here. Its end is reached before the next draw, which the
    // announcement would otherwise hold.
    window.controller().requestChosen(number, draw::DrawSource::Typed);
    ASSERT_TRUE(draw.player.endCurrent());
  }
  EXPECT_EQ(draw.played(), (QStringList{"once Sons/Masculins/05.wav", "once Sons/Feminins/12.wav",
                                        "once Sons/Masculins/40.wav"}));
}

// A stored animation choice the screen does not know animates, as the default does, and
// the draw buttons come back at its end.
TEST(TirageTest, AnUnknownAnimationChoiceAnimatesAndTheDrawButtonsComeBack) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  DrawScreen::settle({{"SonTirNm", "N"}, {"LectNm", "N"}, {"PleinEcr", "N"}});
  TfrmTirage& window = draw.open();
  // A value that is none of the choices the screen knows.
  EcrireValeurReg("AnimCpt", "?");
  window.Button1->click();
  ASSERT_TRUE(window.lblCodeBreaker->isRunning());
  EXPECT_FALSE(window.Button1->isEnabled());
  // The end of the roll ends the announcement, the sounds being off, and gives Button1 back.
  settleRoll(window.lblCodeBreaker);
  EXPECT_FALSE(window.announcing());
  EXPECT_TRUE(window.Button1->isEnabled());
}

// The first full card: the pop-up after 100 ms and the chime after 800 ms, once a game.
TEST(TirageTest, TheFirstFullCardRaisesThePopUpAndTheChimeOnce) {
  // Card 2 shares no number with card 1, so only card 1 is full on 47.
  DrawScreen draw({cards90::line(1, kTirageCard),
                   cards90::line(2, {{{4, 15, 26, 37, 48}, {5, 16, 27, 38, 49}, {6, 17, 28, 39, 50}}})},
                  {"Sons/Pup.wav"});
  DrawScreen::settle({{"AnimCpt", "N"}, {"SonTirNm", "N"}, {"LectNm", "N"}, {"PleinEcr", "N"}});
  // The chime is on, so the second pause plays Sons/Pup.wav.
  shell::settings::FullCardSound.write(true);
  TfrmTirage& window = draw.open();
  // All of card 1 but 47: nothing is announced, all effects being off.
  for (int n : {1, 12, 23, 34, 45, 2, 13, 24, 35, 46, 3, 14, 25, 36}) {
    window.controller().requestChosen(n, draw::DrawSource::Typed);
    ASSERT_FALSE(window.announcing());
  }
  window.controller().requestChosen(47, draw::DrawSource::Typed);
  EXPECT_TRUE(window.announcing());
  // The pop-up waits 100 ms on the steps timer.
  EXPECT_EQ(draw.steps.due, 100);
  draw.steps.fire();
  QList<platform::DesktopAlert*> alerts;
  // Collects the visible top-level alerts; exactly one pop-up must be showing.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* alert = qobject_cast<platform::DesktopAlert*>(top); alert && alert->isVisible())
      alerts.append(alert);
  ASSERT_EQ(alerts.size(), 1);
  alerts.front()->close();
  // Delivers pending deferred deletions before the next step is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The chime follows after 800 ms, and its end ends the announcement.
  EXPECT_EQ(draw.steps.due, 800);
  draw.steps.fire();
  EXPECT_EQ(draw.played(), QStringList{"once Sons/Pup.wav"});
  ASSERT_TRUE(draw.player.endCurrent());
  EXPECT_FALSE(window.announcing());

  // The second card full later: neither again.
  for (int n : {4, 15, 26, 37, 48, 5, 16, 27, 38, 49, 6, 17, 28, 39, 50})
    window.controller().requestChosen(n, draw::DrawSource::Typed);
  EXPECT_FALSE(window.announcing());
  // Still the one chime: the full-card effects come once a game.
  EXPECT_EQ(draw.player.played.size(), 1);
}

TEST(TirageTest, RefusedDrawsSayWhy) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  DrawScreen::settle({{"AnimCpt", "N"}, {"SonTirNm", "N"}, {"LectNm", "N"}});
  // The grid is blocked for drawing, so drawFromBoard is refused.
  draw.start.boardBlocked = true;
  TfrmTirage& window = draw.open();

  // Four refusals, each with its message: 95 is out of range, "07" is the 7 already drawn, a board
  // draw is made while the grid is blocked, and the full-screen card is asked for with no card
  // chosen.
  window.Edit2->setText("95");
  window.Button11Click();
  window.Edit2->setText("7");
  window.Button11Click();
  window.Edit2->setText("07");
  window.Button11Click();
  window.drawFromBoard(8);
  window.AGRClick();
  const QStringList said = draw.notices.texts();
  ASSERT_EQ(said.size(), 4) << said.join(" | ").toStdString();
  EXPECT_EQ(said[0], "The value must be between 1 and 90.");
  EXPECT_EQ(said[1], draw.services.text(texts::NumberAlreadyDrawn));
  EXPECT_TRUE(said[2].startsWith("The drawing of the number by the grid is blocked."));
  EXPECT_EQ(said[3], "No card selected.");
  // Only the valid typed 7 was drawn.
  EXPECT_EQ(window.engine().drawOrder(), QList<int>{7});
}

// The hall's screen stays on top of everything, so it steps aside for each message of the
// draw screen and comes back once the message is gone.
TEST(TirageTest, TheAudienceScreenStepsOffTheTopForEachMessage) {
  draw::DrawFeed feed; // outlives the screen, which lets go of it when it closes
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  DrawScreen::settle({{"AnimCpt", "N"}, {"SonTirNm", "N"}, {"LectNm", "N"}, {"PleinEcr", "N"}});
  TfrmTirage& window = draw.open();
  window.setAudience(feed);
  // 7 is drawn before the listener is set, so its events are not logged and the first message can
  // be "already drawn".
  window.drawFromBoard(7);
  QStringList log; // each step aside and back, with the count of messages shown by then
  feed.listener = [&](draw::FeedEvent event) {
    const QString shown = QString::number(draw.notices.seen().size());
    if (event == draw::FeedEvent::Aside) log << "aside " + shown;
    if (event == draw::FeedEvent::Back) log << "back " + shown;
  };
  // Each entry brings up exactly one message. No keeps the game and the window for the entries
  // that follow.
  const std::pair<const char*, std::function<void()>> messages[] = {
      {"number already drawn", [&] { window.drawFromBoard(7); }},
      {"typed number out of range",
       [&] {
         window.Edit2->setText("95");
         window.Button11Click();
       }},
      {"interval out of range",
       [&] {
         window.Edit4->setText("0");
         window.IntervalleClick();
       }},
      {"cancel with one number drawn", [&] { window.BtnButton8Click(); }},
      {"full-screen card without a card", [&] { window.AGRClick(); }},
      {"new game question",
       [&] {
         draw.notices.answer(platform::mrNo);
         window.LancementReset();
       }},
      {"closing question",
       [&] {
         draw.notices.answer(platform::mrNo);
         window.close();
       }},
  };
  // For each message, the hall's screen must step aside before the message shows and come back
  // after it, judged by the count of messages seen: before, then before + 1.
  for (const auto& [name, showMessage] : messages) {
    log.clear();
    const qsizetype before = draw.notices.seen().size();
    showMessage();
    EXPECT_EQ(log, (QStringList{"aside " + QString::number(before), "back " + QString::number(before + 1)}))
        << name;
  }
  // After all of them, the window is still open and 7 is still the only number.
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.engine().drawOrder(), QList<int>{7});
}

// An alternating hall's screen shows the number a moment, then its board a moment, and
// the next draw waits for both; the other modes do not hold it.
TEST(TirageTest, AnAlternatingAudienceScreenHoldsTheNextDrawTwice) {
  // Associated is the control case: it must not hold the draw.
  for (const auto mode : {AudienceScreen::Mode::Alternated, AudienceScreen::Mode::Associated}) {
    draw::DrawFeed feed; // outlives the screen, which lets go of it when it closes
    DrawScreen draw({cards90::line(1, kTirageCard)}, {});
    DrawScreen::settle({{"AnimCpt", "N"}, {"SonTirNm", "N"}, {"LectNm", "N"}, {"PleinEcr", "N"}});
    // The hall's screen listens on the same feed as the window.
    TZTestBis hall(draw.services, feed);
    TfrmTirage& window = draw.open();
    window.setAudience(feed);
    window.BntMultiEcran->click();
    hall.setMode(mode);
    window.drawFromBoard(7);
    if (mode == AudienceScreen::Mode::Alternated) {
      // Two holds of 1800 ms each, the number and then the board. The draw stays held until both
      // are fired.
      for (int hold = 0; hold < 2; ++hold) {
        ASSERT_TRUE(window.announcing());
        EXPECT_EQ(draw.steps.due, 1800);
        draw.steps.fire();
      }
    }
    EXPECT_FALSE(window.announcing());
    // Destroys the window before hall, which, declared after draw, would otherwise be destroyed
    // first.
    draw.window.reset();
  }
}

TEST(TirageTest, CancelReplaysTheOthersSilentlyAndKeepsTheChoices) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  // Counter sound on, animation off.
  DrawScreen::settle({{"AnimCpt", "N"}, {"SonTirNm", "O"}, {"LectNm", "N"}, {"PleinEcr", "N"}});
  TfrmTirage& window = draw.open();
  for (int n : {45, 1, 12, 23, 34})
    window.controller().requestChosen(n, draw::DrawSource::Typed);
  ASSERT_EQ(draw.listed(1), QStringList{"00001"});              // one line: 1, 12, 23, 34, 45
  window.ListBox1->setCurrentRow(window.ListBox1->count() - 1); // "45"
  // Yes confirms the cancel of the selected number, and the other numbers are replayed in their
  // order.
  draw.notices.answer(platform::mrYes);
  window.BtnButton8Click();

  EXPECT_EQ(window.engine().drawOrder(), (QList<int>{1, 12, 23, 34}));
  EXPECT_EQ(window.ListBox1->count(), 4);
  EXPECT_EQ(window.Label6->text(), "4");
  EXPECT_EQ(draw.listed(0), QStringList{"00001"}); // one short of a line again
  EXPECT_TRUE(draw.listed(1).isEmpty());
  // The cell of 45, at row 4, column 4, is back to white.
  EXPECT_EQ(window.StringGrid1->item(4, 4)->background().color(), QColor(Qt::white));
  // Nothing was played at all, the replay included, though the counter sound is on.
  EXPECT_TRUE(draw.player.played.isEmpty());
  // The replay leaves the sound choice stored and shown as it was.
  EXPECT_EQ(LireValeurReg("SonTirNm"), "O");
  EXPECT_TRUE(window.RadioButton1->isChecked());
}

TEST(TirageTest, ANewGameWritesTheResultsAndEmptiesTheScreen) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  DrawScreen::settle({{"AnimCpt", "N"}, {"SonTirNm", "N"}, {"LectNm", "N"}, {"PleinEcr", "N"}});
  TfrmTirage& window = draw.open();
  for (int n : {1, 12, 23, 34, 45})
    window.controller().requestChosen(n, draw::DrawSource::Typed);
  // Yes to the new-game question: the results are written but not printed, and the screen and the
  // engine are emptied.
  draw.notices.answer(platform::mrYes);
  window.LancementReset();

  ASSERT_FALSE(window.writtenResultList().isEmpty());
  const auto written = draw::readResultList(draw.services, QFileInfo(window.writtenResultList()).fileName());
  ASSERT_TRUE(written);
  EXPECT_TRUE(written->contains("45"));
  EXPECT_EQ(draw.printed, 0);
  EXPECT_EQ(window.engine().drawnCount(), 0);
  EXPECT_EQ(window.Label6->text(), "0");
  EXPECT_EQ(window.Label10->text(), "XX");
  EXPECT_EQ(window.ListBox1->count(), 0);
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(draw.listed(i).isEmpty()) << i;
  // All 90 cells are white again.
  int white = 0;
  for (int n = 1; n <= 90; ++n)
    white += window.StringGrid1->item((n - 1) / 10, (n - 1) % 10)->background().color() == Qt::white;
  EXPECT_EQ(white, 90);
  EXPECT_TRUE(draw.notices.texts().last().startsWith("The new draw session can begin."));
  // The next number is again the first of a game.
  window.controller().requestChosen(45, draw::DrawSource::Typed);
  // 45 is accepted again, now as the only number.
  EXPECT_EQ(window.engine().drawOrder(), QList<int>{45});
}

TEST(TirageTest, FirstShowWithNothingStoredTakesTheDefaultsAndStoresTheChoices) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  TfrmTirage& window = draw.open();
  EXPECT_TRUE(window.RadioButton1->isChecked()); // counter sound
  EXPECT_TRUE(window.RadioButton4->isChecked()); // no spoken number
  EXPECT_TRUE(window.RadioButton5->isChecked()); // animation
  EXPECT_TRUE(window.RadioButton8->isChecked()); // no full screen
  EXPECT_TRUE(window.TxtAffBalls->isChecked());
  EXPECT_TRUE(window.PmLBAnim->isChecked());
  // With nothing stored, showing the window stores the defaults: counter sound on, spoken number
  // off, animation on, full-screen page off.
  const struct {
    const char* name;
    const char* value;
  } stored[] = {{"SonTirNm", "O"}, {"LectNm", "N"}, {"AnimCpt", "O"}, {"PleinEcr", "N"}};
  for (const auto& s : stored)
    EXPECT_EQ(LireValeurReg(QString::fromLatin1(s.name)), QString::fromLatin1(s.value)) << s.name;
  int white = 0;
  for (int n = 1; n <= 90; ++n)
    white += window.StringGrid1->item((n - 1) / 10, (n - 1) % 10)->background().color() == Qt::white;
  EXPECT_EQ(white, 90);
}

// How the board's cells draw their number: cut with "…" when it is wider than the cell
// less the item margins.
bool drawnWhole(const QTableWidget& board) {
  // The cell rectangle less the style's focus-frame margin plus one on each side, which is the
  // room the item's text has.
  const int margin = board.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &board) + 1;
  // Row 8, column 9 holds 90, the last cell.
  const QRect cell = board.visualItemRect(board.item(8, 9)).adjusted(margin, 0, -margin, 0);
  const QFontMetrics metrics(board.font());
  // The number is whole when "90" is not elided at that width and one line of the font fits the
  // cell's height.
  return metrics.elidedText("90", Qt::ElideRight, cell.width()) == "90" && metrics.height() <= cell.height();
}

// The chosen size is the largest the board takes: cells too small for it draw the number
// whole in a smaller size (the board giving way on a small desk), and the chosen one comes
// back where the cells hold it.
TEST(TirageTest, TheBoardDrawsItsNumbersWholeAtTheChosenSizeOrTheLargestThatFits) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  DrawScreen::settle(
      {{"FrmsgfZ", "37"}, {"Pnl3W", "1400"}}); // a wide board, as a large desk's first start stores
  TfrmTirage& window = draw.open();
  window.showNormal();
  // A small desk, where 37 does not fit and the board takes a smaller size, and a large one, where
  // 37 comes back.
  const struct {
    QSize window;
    bool chosenFits;
  } desks[] = {{{1000, 560}, false}, {{2400, 1500}, true}};
  for (const auto& desk : desks) {
    window.resize(desk.window);
    QCoreApplication::processEvents();
    EXPECT_TRUE(drawnWhole(*window.StringGrid1)) << desk.window.width();
    // The font size is 37 exactly when the cells hold it.
    EXPECT_EQ(window.StringGrid1->font().pointSize() == 37, desk.chosenFits) << desk.window.width();
  }
  // The size steps to 38 and no further, and each step is drawn whole on a small desk.
  window.resize(1000, 560);
  QCoreApplication::processEvents();
  // Button4 steps the chosen size up. Three clicks from 37 end at 38, stored in FrmsgfZ, because
  // the size goes no higher.
  for (int i = 0; i < 3; ++i)
    window.Button4->click();
  EXPECT_EQ(LireValeurReg("FrmsgfZ"), "38");
  EXPECT_TRUE(drawnWhole(*window.StringGrid1));
}

// The hall's board, with or without the number beside it, lies whole inside its panel on
// a laptop's screen, each number whole in its cell.
TEST(TirageTest, TheFullScreenBoardFitsItsPanelWithOrWithoutTheNumberBeside) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  TfrmTirage& window = draw.open();
  window.showNormal();
  // A laptop-sized window, then the board page.
  window.resize(1366, 740);
  window.showBoardPage(true);
  for (const bool beside : {false, true}) {
    window.ChkAffGrlNum->setChecked(beside);
    QCoreApplication::processEvents();
    QMetaObject::invokeMethod(window.Timer1, "timeout"); // the layout once resizes stop
    int whole = 0;
    // A cell counts when it lies inside PnlCont and its text's width and the font's height both
    // fit its contents; all 90 cells must count.
    for (const QLabel* cell : window.boardPanels) {
      const QRect inPanel(cell->mapTo(window.PnlCont, QPoint()), cell->size());
      const QFontMetrics metrics(cell->font());
      whole += window.PnlCont->rect().contains(inPanel) &&
               metrics.horizontalAdvance(cell->text()) <= cell->contentsRect().width() &&
               metrics.height() <= cell->contentsRect().height();
    }
    EXPECT_EQ(whole, 90) << "number beside: " << beside;
  }
}

TEST(TirageTest, AStoredPermanentBoardLeavesBothFullScreenChoicesOffAndShowsTheBoardAfterTheNumber) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  // With PleinEcr set to P, neither full-screen radio button is checked.
  DrawScreen::settle({{"AnimCpt", "N"}, {"SonTirNm", "N"}, {"LectNm", "N"}, {"PleinEcr", "P"}});
  TfrmTirage& window = draw.open();
  EXPECT_FALSE(window.RadioButton7->isChecked());
  EXPECT_FALSE(window.RadioButton8->isChecked());
  // The operator page comes first. A draw shows the number page, held for 1800 ms, and then the
  // board page, which stays.
  EXPECT_EQ(window.PageControl->currentWidget(), window.TabSheet1);
  window.controller().requestChosen(7, draw::DrawSource::Typed);
  EXPECT_EQ(window.PageControl->currentWidget(), window.TabSheet2); // the number first
  EXPECT_EQ(draw.steps.due, 1800);
  draw.steps.fire();
  EXPECT_EQ(window.PageControl->currentWidget(), window.TabSheet3);
  EXPECT_EQ(window.EtEcrNGPE, "G");
  EXPECT_FALSE(window.announcing());
}

TEST(SoundDialogTest, OpensOnTheStoredChoicesOfItsDrawAndStoresWhatIsChosen) {
  DrawScreen draw({}, {"Sons/07.wav", "Sons/par defaut.wav", "Sons/roulement.wav", "Sons/Pup.wav"}, "Frc");
  // The dialog reads the games folder from LocaAppCart. The two settings below are the stored
  // choices that origin BNG uses.
  EcrireValeurReg("LocaAppCart", draw.services.gamesFolder());
  EcrireValeurReg("UInfoSon", "roulement.wav");
  EcrireValeurReg("UChxTypeVoixNum", "Alterne");
  // By origin: LT uses ChxTypeVoixNum and shows the default sound, and with nothing stored it
  // stores Masc; BNG uses UChxTypeVoixNum and shows the sound in UInfoSon.
  const struct {
    const char* origin;
    const char* voiceSetting;
    const char* voiceAfter;
    const char* soundShown;
  } cases[] = {{"LT", "ChxTypeVoixNum", "Masc", "par defaut.wav"},
               {"BNG", "UChxTypeVoixNum", "Alterne", "roulement.wav"}};
  for (const auto& c : cases) {
    TFrmSon dialog(draw.services);
    dialog.OrigineDde = QString::fromLatin1(c.origin);
    dialog.show();
    EXPECT_EQ(LireValeurReg(QString::fromLatin1(c.voiceSetting)), QString::fromLatin1(c.voiceAfter))
        << c.origin;
    EXPECT_EQ(dialog.CbxChoixEffSon->currentText(), QString::fromLatin1(c.soundShown)) << c.origin;
    EXPECT_EQ(dialog.CbxChoixEffSon->count(), 3) << "the spoken numbers are no counter sounds";
    // A voice click stores Fem in the origin's own setting.
    dialog.RbtnVoixFeminine->click();
    EXPECT_EQ(LireValeurReg(QString::fromLatin1(c.voiceSetting)), "Fem");
  }
  EXPECT_EQ(LireValeurReg("InfoSon"), ""); // showing stores no sound
}

TEST(SoundDialogTest, TestPlaysTheChosenSoundOnceAtATime) {
  DrawScreen draw({}, {"Sons/par defaut.wav", "Sons/roulement.wav"}, "Frc");
  EcrireValeurReg("LocaAppCart", draw.services.gamesFolder());
  TFrmSon dialog(draw.services);
  dialog.show();
  dialog.CbxChoixEffSon->setCurrentText("roulement.wav");
  // The demo plays once and disables its button until the sound ends.
  dialog.BtnDemoSon->click();
  EXPECT_EQ(draw.played(), QStringList{"once Sons/roulement.wav"});
  EXPECT_FALSE(dialog.BtnDemoSon->isEnabled()) << "pressed again only once the sound has ended";
  ASSERT_TRUE(draw.player.endCurrent());
  EXPECT_TRUE(dialog.BtnDemoSon->isEnabled());

  dialog.BtnDemoSon->click();
  const int stopsBefore = draw.player.stops;
  dialog.BtnOk->click(); // closing ends the sound still playing
  EXPECT_EQ(draw.player.stops, stopsBefore + 1);
  EXPECT_TRUE(dialog.BtnDemoSon->isEnabled());
  // Two plays in all, one for each click.
  EXPECT_EQ(draw.player.played.size(), 2);
}

TEST(TirageTest, TheFullScreenNumberPageHoldsTheNumberThenGivesWayUnlessItIsPermanent) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  DrawScreen::settle({{"AnimCpt", "N"}, {"SonTirNm", "N"}, {"LectNm", "N"}, {"PleinEcr", "O"}});
  TfrmTirage& window = draw.open();
  EXPECT_TRUE(window.RadioButton7->isChecked());
  // With PleinEcr set to O, the number page shows for 1800 ms, then the operator page comes back.
  window.controller().requestChosen(7, draw::DrawSource::Typed);
  EXPECT_EQ(window.PageControl->currentWidget(), window.TabSheet2);
  EXPECT_TRUE(window.announcing());
  EXPECT_EQ(draw.steps.due, 1800);
  draw.steps.fire();
  EXPECT_EQ(window.PageControl->currentWidget(), window.TabSheet1);
  EXPECT_EQ(window.EtEcrNGPE, "N");

  // Makes the number page permanent without the board: Panel22 shows, and after the hold the page
  // stays with nothing left to announce.
  window.PmPermSansGrilleClick();
  EXPECT_TRUE(window.Panel22->isVisible());
  window.controller().requestChosen(8, draw::DrawSource::Typed);
  draw.steps.fire();
  EXPECT_EQ(window.PageControl->currentWidget(), window.TabSheet2);
  EXPECT_EQ(window.EtEcrNGPE, "PE");
  EXPECT_FALSE(window.announcing());
  // Button9 leaves the permanent page for the operator page.
  window.Button9Click();
  EXPECT_EQ(window.PageControl->currentWidget(), window.TabSheet1);
  EXPECT_FALSE(window.Panel22->isVisible());
}

TEST(TirageTest, TheIntervalDrawTakesTurnsWithoutAnimationUntilStopped) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  DrawScreen::settle({{"AnimCpt", "O"}, {"SonTirNm", "N"}, {"LectNm", "N"}, {"PleinEcr", "N"}});
  TfrmTirage& window = draw.open();
  window.Edit4->setText("0");
  // 0 is outside 1 to 200 seconds, so a message shows and no automatic draw starts.
  window.IntervalleClick();
  EXPECT_EQ(draw.notices.texts(), QStringList{"The value must be between 1 and 200 seconds."});
  EXPECT_EQ(window.controller().autoState(), draw::AutoState::Off);

  // Spaces are trimmed before the value is checked and stored as IntC.
  window.Edit4->setText(" 3 ");
  window.IntervalleClick();
  EXPECT_EQ(LireValeurReg("IntC"), "3");
  EXPECT_EQ(window.controller().autoState(), draw::AutoState::Running);
  EXPECT_EQ(window.Label17->text(), "Auto Draw >> IN PROGRESS");
  EXPECT_TRUE(window.RadioButton6->isChecked()); // each turn's announcement runs to its end
  EXPECT_FALSE(window.Button1->isEnabled());
  EXPECT_TRUE(window.Button12->isEnabled());
  // 3 seconds make a 3000 ms turn on the automatic timer.
  EXPECT_EQ(draw.automatic.due, 3000);
  // Each fire draws one number and leaves no announcement running.
  for (int turn = 1; turn <= 2; ++turn) {
    draw.automatic.fire();
    EXPECT_EQ(window.engine().drawnCount(), turn);
    EXPECT_FALSE(window.announcing());
    EXPECT_FALSE(window.Button1->isEnabled()) << "manual draws wait while the automatic draw runs";
  }
  // Button12 stops the draw, and the automatic timer with it.
  window.Button12Click();
  EXPECT_EQ(window.controller().autoState(), draw::AutoState::Off);
  EXPECT_TRUE(window.Button1->isEnabled());
  EXPECT_FALSE(draw.automatic.isActive());
  EXPECT_EQ(window.Label18->text(), "Auto Draw >> OFF ");
  EXPECT_TRUE(window.RadioButton5->isChecked()) << "the organiser's animation choice comes back";
  // The animation choice turned off for the automatic draw was never stored.
  EXPECT_EQ(LireValeurReg("AnimCpt"), "O");
}

// A stop asked while a turn's number is being announced takes effect when that
// announcement ends: the manual draw and the "OFF" text wait until then.
TEST(TirageTest, AStopDuringAnAnnouncementShowsOffWhenItEnds) {
  // The stop from either page, as member pointers called below.
  const std::pair<const char*, void (TfrmTirage::*)()> stops[] = {
      {"operator page", &TfrmTirage::Image1Click},
      {"number page", &TfrmTirage::Button12Click},
  };
  for (const auto& [page, stop] : stops) {
    DrawScreen draw({cards90::line(1, kTirageCard)}, {});
    // The full-screen page is on, so each turn's number is held for 1800 ms on steps.
    DrawScreen::settle({{"AnimCpt", "O"}, {"SonTirNm", "N"}, {"LectNm", "N"}, {"PleinEcr", "O"}});
    TfrmTirage& window = draw.open();
    // A 5-second interval. One fire of automatic draws the first number.
    window.Edit4->setText("5");
    window.IntervalleClick();
    draw.automatic.fire();
    ASSERT_TRUE(window.announcing()) << page; // the number is held on the full-screen page
    (window.*stop)();
    // The state is Off at once, but a label shows the stop as requested, and Button1 stays off
    // until the announcement ends.
    EXPECT_EQ(window.controller().autoState(), draw::AutoState::Off) << page;
    EXPECT_TRUE(window.Label17->text() == "Auto Draw >> REQUEST STOP" ||
                window.Label18->text() == "Auto Draw >> REQUEST STOP")
        << page;
    EXPECT_FALSE(window.Button1->isEnabled()) << page;
    EXPECT_TRUE(window.RadioButton5->isChecked()) << page;

    // Ending the hold ends the announcement: both labels read OFF, Button1 is back and only the
    // one number was drawn.
    draw.steps.fire();
    EXPECT_FALSE(window.announcing()) << page;
    EXPECT_TRUE(window.Button1->isEnabled()) << page;
    EXPECT_EQ(window.Label17->text(), "Auto Draw >> OFF ") << page;
    EXPECT_EQ(window.Label18->text(), "Auto Draw >> OFF ") << page;
    EXPECT_EQ(window.engine().drawnCount(), 1) << page;
    EXPECT_FALSE(draw.automatic.isActive()) << page;
  }
}

// The hall's board on the desk, once shown: each panel in the theme's colour for a number
// not drawn, drawn or drawn last; the third theme writes the numbers not drawn in white on
// its grey.
TEST(TirageTest, TheHallsBoardLightsItsPanelsInTheThemesColours) {
  struct Case {
    const char* theme;
    QColor notDrawn, drawn, last, notDrawnText;
  };
  // The default theme and theme 3, each with its colour for a number not drawn, drawn and drawn
  // last, and with the text colour of a number not drawn.
  for (const Case& c : {Case{"", Qt::white, QColor(0x00FF00), QColor(0xFFFF00), Qt::black},
                        Case{"3", QColor(0x404853), QColor(0x008000), QColor(0xFF0000), Qt::white}}) {
    DrawScreen draw({cards90::line(1, kTirageCard)}, {});
    DrawScreen::settle(
        {{"AnimCpt", "N"}, {"SonTirNm", "N"}, {"LectNm", "N"}, {"PleinEcr", "N"}, {"AppliPresNv", c.theme}});
    TfrmTirage& window = draw.open();
    // 7 then 12, so 12 is the last, 7 is drawn and 1 is not drawn.
    window.drawFromBoard(7);
    window.drawFromBoard(12);
    window.showBoardPage(false);
    // Background and text colours of the panel of a number, which is boardPanels[number - 1].
    const auto colours = [&](int number) {
      const QPalette palette = window.boardPanels[number - 1]->palette();
      return std::pair{palette.color(QPalette::Window), palette.color(QPalette::WindowText)};
    };
    EXPECT_EQ(colours(1), std::pair(c.notDrawn, c.notDrawnText)) << c.theme;
    EXPECT_EQ(colours(7), std::pair(c.drawn, QColor(Qt::black))) << c.theme;
    EXPECT_EQ(colours(12), std::pair(c.last, QColor(Qt::black))) << c.theme;
  }
}

TEST(TirageTest, BothBoardsDrawTheNumberDoubleClicked) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  DrawScreen::settle({{"AnimCpt", "N"}, {"SonTirNm", "N"}, {"LectNm", "N"}, {"PleinEcr", "N"}});
  TfrmTirage& window = draw.open();
  // Row 3, column 4 holds 35.
  emit window.StringGrid1->cellDoubleClicked(3, 4); // 35
  QWidget* panel = window.boardPanels[61];          // 62
  // A double click at (2, 2) inside the panel of 62, with the global point mapped from it.
  QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(2, 2), panel->mapToGlobal(QPointF(2, 2)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(panel, &twice);
  EXPECT_EQ(window.engine().drawOrder(), (QList<int>{35, 62}));
  // 62, drawn last, sits at row 6, column 1.
  EXPECT_EQ(window.StringGrid1->item(6, 1)->background().color(), QColor(0xFFFF00));
}

TEST(TirageTest, TheBannerTypedOnTheHallsBoardIsKeptForTheNextDraw) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  {
    // The inner scope ends feed's life before the next window is opened.
    TfrmTirage& window = draw.open();
    draw::DrawFeed feed;
    window.setAudience(feed);
    window.showBoardPage(false);
    // Spaces around the text are trimmed, both on the page and in the feed.
    QTest::keyClicks(window.EdtTitreCdr, "  Club loto  ");
    EXPECT_EQ(window.PnlTextePE->text(), "Club loto");
    EXPECT_EQ(feed.banner(), "Club loto"); // the hall's screen shows it at once
    // Destroys the window while feed still exists, since draw, which owns the window, outlives
    // this scope.
    draw.window.reset();
  }
  // The banner is stored as TxtHtPE, and the next window reads it.
  EXPECT_EQ(LireValeurReg("TxtHtPE"), "Club loto");
  TfrmTirage& next = draw.open();
  EXPECT_EQ(next.PnlTextePE->text(), "Club loto");
}

// A laptop's 1366 by 768 screen at 125 % (1093 by 614 points), less the window's frame, holds
// the whole operator page without scrolling: the board's small buttons take only their captions'
// room.
TEST(TirageTest, TheOperatorPageFitsALaptopScreenAt125Percent) {
  DrawScreen draw({cards90::line(1, kTirageCard)}, {});
  TfrmTirage& window = draw.open();
  // The least size the window can take, from its layout's hint and its own minimum.
  const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
  EXPECT_LE(smallest.width(), 1093 - shell::windows::kWindowFrame.width());
  EXPECT_LE(smallest.height(), 614 - shell::windows::kWindowFrame.height());
}

// A winner's card shown with the longest holder's name there is: its line gives way, never the
// window, which keeps its maximised size and needs no more room than before.
TEST(TirageTest, AWinnersLongHolderNameLeavesTheMaximisedWindowAsItIs) {
  // A long holder name with accented letters, in the French texts.
  DrawScreen draw({cards90::line(1, kTirageCard)}, {}, "Frc",
                  {QStringLiteral("Delacroix-Vassé"), QStringLiteral("Anne-Géraldine")});
  DrawScreen::settle({{"AnimCpt", "N"}, {"SonTirNm", "N"}, {"LectNm", "N"}, {"PleinEcr", "N"}});
  TfrmTirage& window = draw.open();
  QCoreApplication::processEvents();
  ASSERT_TRUE(window.isMaximized());
  const QSize maximised = window.size();
  // The width the content needs before the name is shown.
  const int contentMinimum = window.layout()->minimumSize().width();
  // Five typed numbers complete the card's first line.
  for (const char* number : {"1", "12", "23", "34", "45"}) {
    window.Edit2->setText(QString::fromLatin1(number));
    window.Button11->click();
  }
  ASSERT_EQ(window.ListBox1->count(), 5);
  // The one list holding a card is the one-line list, and its index is passed to ListClick.
  const auto won = std::find_if(window.categoryLists.begin(), window.categoryLists.end(),
                                [](const QListView* list) { return list->model()->rowCount() == 1; });
  ASSERT_NE(won, window.categoryLists.end()) << "the card's line is won";
  (*won)->setCurrentIndex((*won)->model()->index(0, 0));
  window.ListClick(static_cast<int>(won - window.categoryLists.begin()));
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.Panel12->text().endsWith(QStringLiteral("Delacroix-Vassé Anne-Géraldine")));
  // Panel12 is tall enough for its text at its width, so the name wraps instead of being cut.
  EXPECT_GE(window.Panel12->height(), window.Panel12->heightForWidth(window.Panel12->width()))
      << "the name is cut";
  // Neither the content's minimum width nor the window's size changes.
  EXPECT_EQ(window.layout()->minimumSize().width(), contentMinimum);
  EXPECT_TRUE(window.isMaximized());
  EXPECT_EQ(window.size(), maximised);
}
