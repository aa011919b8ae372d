/*
 * Screenshots of the draw windows. Each shoot method writes a game file of random cards and the
 * settings its window reads, builds the window on the shared services and frmMain, and drives it
 * through its own handlers to the state wanted. It then photographs it with save under a shot
 * name. BingoEvening bundles the 75-ball evening, with its draw screen and its audience screen,
 * that both shootBingoEvening and showTwoScreens start from. Fixed seeds and fixed number lists
 * make every run draw the same cards and numbers, so the shots repeat.
 */
#include "app/AppWindowOpeners.h"
#include "app/StartupInstances.h"
#include "draw/Cards75.h"
#include "draw/Cards90.h"
#include "draw/ExoResults.h"
#include "draw/TirageController.h"
#include "draw/TirageEngine.h"
#include "draw/windows/AAEPatern.h"
#include "draw/windows/AAETirage.h"
#include "draw/windows/Autom.h"
#include "draw/windows/Echange.h"
#include "draw/windows/Exo.h"
#include "draw/windows/Tirage.h"
#include "draw/windows/ZCartePE.h"
#include "draw/windows/ZZBis.h"
#include "games/TCarte.h"
#include "games/windows/CreaTir.h"
#include "games/windows/CreaTirMan.h"
#include "games/windows/SaisieMan.h"
#include "models/BuiltInModels.h"
#include "models/windows/AABPresCart.h"
#include "models/windows/AAFrameCartePresB.h"
#include "models/windows/AAPresCartCreation.h"
#include "models/windows/AAPresCartEnrgSous.h"
#include "models/windows/AAPresImage.h"
#include "platform/Paths.h"
#include "platform/PrinterSetup.h"
#include "platform/RecordFile.h"
#include "platform/windows/AnimatedLabel.h"
#include "platform/windows/DesktopAlert.h"
#include "printing/windows/CreaAff.h"
#include "printing/windows/CreaCar.h"
#include "printing/windows/GestImpress.h"
#include "printing/windows/ImpMain.h"
#include "printing/windows/ImpMainPlans.h"
#include "printing/windows/ReeditCart.h"
#include "printing/windows/Tbl.h"
#include "sales/windows/GesBas.h"
#include "sales/windows/GestDist.h"
#include "sales/windows/RetirCart.h"
#include "sales/windows/VteDir.h"
#include "sales/windows/frmGestPlc.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/SettingsStore.h"
#include "shell/UserGuide.h"
#include "shell/windows/ExImp.h"
#include "shell/windows/ExImpZip.h"
#include "shell/windows/FrmRecupTir.h"
#include "shell/windows/FrmRenom.h"
#include "shell/windows/MsgEcr.h"
#include "shell/windows/Plan.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ZFrmVisual.h"
#include "shots/Shots.h"
#include "support/CardPrintLines.h"
#include "support/RecordingNotices.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextStream>
#include <QToolBox>
#include <QTreeWidget>
#include <functional>
#include <random>

namespace {

// The game of a bingo evening: 120 cards in play and two patterns. Writes the game file and the
// settings the draw screens read when they are built.
draw::DrawStart writeBingoGame(ShellServices& services) {
  // The 75-ball game of 120 cards comes from seed 31, so every run deals the same cards.
  draw::DrawStart start;
  start.cardLines = cards75::randomGame(120, 31);
  start.gamePath = services.gamesFolder() + QStringLiteral("Bingo du club.dat");
  start.bingo = true;
  start.patternA = QStringLiteral("Cross");
  // Read as a 5×5 grid, the 25 letters of squaresA put B on the middle row and middle column, a
  // cross. Those of squaresB put B on the four corners only.
  start.squaresA = QStringLiteral("W,W,B,W,W,W,W,B,W,W,B,B,B,B,B,W,W,B,W,W,W,W,B,W,W");
  start.patternB = QStringLiteral("Four corners");
  start.squaresB = QStringLiteral("B,W,W,W,B,W,W,W,W,W,W,W,W,W,W,W,W,W,W,W,B,W,W,W,B");
  // Record 0 is the header of the game file, and each card line then gets a record of its own with
  // EtatCarte set to "J".
  std::vector<platform::Record> records(1, platform::Record(games::tcarte::layout()));
  records[0].setText(games::tcarte::LgnCarte, QStringLiteral("00000,00"));
  records[0].setText(games::tcarte::DispC, QStringLiteral("US"));
  for (const QString& line : start.cardLines) {
    records.emplace_back(games::tcarte::layout());
    records.back().setText(games::tcarte::LgnCarte, line);
    records.back().setText(games::tcarte::EtatCarte, QStringLiteral("J"));
  }
  platform::RecordFile(start.gamePath, games::tcarte::layout()).create(records);
  EcrireValeurReg(QStringLiteral("UAnimCpt"), QStringLiteral("N"));
  EcrireValeurReg(QStringLiteral("UTxtHtPE"), QStringLiteral("Bingo du club - Salle des fêtes"));
  return start;
}

// A bingo evening mid-game: its draw screen shown with 30 numbers out, and its audience screen.
struct BingoEvening {
  // The random function returns a value from 0 to bound - 1, drawn from the seeded generator, so
  // the 30 numbers out are the same each time.
  BingoEvening(ShellServices& services, QWidget* owner)
      : start(writeBingoGame(services)), audience(services, feed),
        bingo(services, start, owner, {.random = [this](int bound) {
                return std::uniform_int_distribution<int>(0, bound - 1)(random);
              }}) {
    // Replacing showPrintWindow with a lambda that does nothing keeps a print window from opening
    // while the shots are taken.
    bingo.showPrintWindow = [](TMainForm&) {};
    bingo.setAudience(feed);
    bingo.show();
    bingo.resize(1500, 940);
    // The draw button is pressed again and again until the engine counts 30 numbers drawn.
    while (bingo.engine().drawnCount() < 30)
      bingo.Button1Click();
  }

  // The members are built in the order they are declared, not in the order of the initializer
  // list. feed must come before audience and bingo, which both take it, and random before bingo,
  // whose lambda draws from it.
  draw::DrawStart start;
  std::mt19937 random{31};
  draw::DrawFeed feed;
  TAAEZBis audience;
  TfrmAAETirage bingo;
};

// Writes a 90-ball game of `lines` at `path`; `fill` sets the other fields of card i (from 1).
void writeGame90(const QString& path, const QStringList& lines,
                 const std::function<void(platform::Record&, int)>& fill) {
  std::vector<platform::Record> records;
  // The header record carries Num "0". Card i is record i, so fill's index matches the card's
  // position in the file.
  platform::Record header(games::tcarte::layout());
  header.setText(games::tcarte::Num, QStringLiteral("0"));
  header.setText(games::tcarte::LgnCarte, QStringLiteral("00000,00"));
  records.push_back(header);
  for (int i = 1; i <= lines.size(); ++i) {
    platform::Record card(games::tcarte::layout());
    card.setText(games::tcarte::LgnCarte, lines[i - 1]);
    // fill runs after LgnCarte is set, so it may read or overwrite any field of the card.
    fill(card, i);
    records.push_back(card);
  }
  // The folder of path is created first, so a game can be written to a folder that does not exist
  // yet.
  QDir().mkpath(QFileInfo(path).absolutePath());
  platform::RecordFile(path, games::tcarte::layout()).create(records);
}

} // namespace

// The draw preparation on a game of sixty cards, forty of them in play, a few selected.
void WindowShots::shootDrawPreparation() {
  const QString name = QStringLiteral("Soirée du club.dat");
  writeGame90(services.gamesFolder() + name, cards90::randomGame(60, 11), [](platform::Record& card, int i) {
    // Cards whose number is a multiple of 3 get "E" and all others "J". Of 60 cards that is 20 "E"
    // and 40 "J", the forty in play.
    card.setText(games::tcarte::EtatCarte, i % 3 ? QStringLiteral("J") : QStringLiteral("E"));
  });
  TfrmEchange preparation(services, openers, &frmMain);
  preparation.show();
  // The game is chosen by its file name, and the change handler is then called directly so the
  // window loads that game.
  preparation.ComboBox1->setCurrentIndex(preparation.ComboBox1->findText(name));
  preparation.ComboBox1Change();
  // The selection is typed as text, a range and a single card, and VerActSLA then applies it.
  preparation.Edit3->setText(QStringLiteral("5-11,14"));
  preparation.VerActSLA();
  save(preparation, QStringLiteral("draw-preparation"));
}

// The draw screen mid-game on 400 cards in play: its operator page with a winning card
// in the card panel, the hall's board, the number page, and the full-screen card.
void WindowShots::shootDrawScreen() {
  const QStringList lines = cards90::randomGame(400, 23);
  const QStringList names = {"Martin", "Bernard", "Dubois", "Thomas", "Robert", "Petit", "Durand", "Leroy"};
  const QString path = services.gamesFolder() + QStringLiteral("Grand loto.dat");
  writeGame90(path, lines, [&](platform::Record& card, int i) {
    // Num takes the first five characters of the card's own line.
    card.setText(games::tcarte::Num, lines[i - 1].left(5));
    card.setText(games::tcarte::EtatCarte, QStringLiteral("J"));
    // Names cycle with i % 8: card 1 gets the second name, card 8 the first, card 9 the second
    // again.
    card.setText(games::tcarte::Nom, names[i % names.size()]);
    card.setText(games::tcarte::Prenom, QStringLiteral("Claire"));
  });
  // These settings are set to "N", and the full-card effect is turned off, before the screen is
  // built, so the screen starts with them off.
  for (const char* name : {"AnimCpt", "SonTirNm", "LectNm"})
    EcrireValeurReg(QString::fromLatin1(name), QStringLiteral("N"));
  EcrireValeurReg(QStringLiteral("PleinEcr"), QStringLiteral("N"));
  shell::settings::FullCardScreenEffect.write(false);
  draw::DrawStart start;
  start.cardLines = lines;
  start.gamePath = path;
  start.stageName = QStringLiteral("FULL CARD");
  TfrmTirage screen(services, start, &frmMain);
  screen.show();
  // Forty numbers are given as typed choices in a fixed order, so the board and the winning cards
  // are the same every run.
  for (int n : {17, 4,  62, 38, 85, 23, 50, 71, 9,  44, 66, 12, 30, 78, 55, 2, 89, 41, 26, 60,
                7,  33, 74, 15, 48, 81, 20, 58, 36, 69, 11, 45, 87, 28, 63, 5, 52, 39, 76, 19})
    screen.controller().requestChosen(n, draw::DrawSource::Typed);
  // The category lists are searched from index 5 down to 0. The first one with rows has its first
  // row selected and clicked, and the search stops there, so the card panel shows a card from the
  // highest category that has any.
  for (int list = 5; list >= 0; --list) {
    QListView* view = screen.categoryLists[static_cast<std::size_t>(list)];
    if (view->model()->rowCount() == 0) continue;
    view->setCurrentIndex(view->model()->index(0, 0));
    screen.ListClick(list);
    break;
  }
  // The waits give pending painting and timers time to run before each capture.
  QTest::qWait(400);
  save(screen, QStringLiteral("draw-screen"));
  screen.TxtNumTirDigits->trigger();
  save(screen, QStringLiteral("draw-digits"));
  screen.TxtAffBalls->trigger();
  screen.showBoardPage(false);
  QTest::qWait(500);
  save(screen, QStringLiteral("draw-board"));
  screen.PmPermSansGrilleClick();
  QTest::qWait(200);
  save(screen, QStringLiteral("draw-number"));
  screen.Button9Click();
  TZCartePnl card(&screen);
  QStringList drawn;
  // The numbers drawn so far are passed in ascending order, each written with two digits.
  for (int n : screen.engine().drawnAscending())
    drawn.append(draw::twoDigits(n));
  // lines[6] is the seventh card written, card 7, sent with a prefix so the full-screen panel
  // draws it against the numbers out.
  card.ReceptionAffichage(QStringLiteral("00007J") + lines[6], drawn, false);
  card.show();
  QTest::qWait(200);
  save(card, QStringLiteral("draw-card"));
}

// Two evenings of the manual game, the current game of the result-list window.
void WindowShots::shootResultLists() {
  const QString club = QStringLiteral("Loto du club.dat");
  for (int day : {14, 21}) {
    // The random function always returns 0, but only chosen numbers are drawn, so the list is
    // fixed. The same nine numbers are written as two evenings' results, giving the window two
    // entries.
    draw::TirageEngine engine({}, [](int) { return 0; });
    for (int n : {7, 12, 33, 48, 51, 69, 75, 82, 90})
      engine.drawChosen(n);
    draw::writeResultList(services, services, club, draw::resultLines90(services, engine),
                          QDateTime(QDate(2026, 11, day), QTime(21, 40)), nullptr);
  }
  chooseGame(club);
  TfrmEditRes results(services, &frmMain);
  results.show();
  // Row 1, the second row of the list, is selected.
  results.ListBox1->setCurrentRow(1);
  save(results, QStringLiteral("result-lists"));
  results.hide();
}

// The automatic draw's settings, and the pattern editor with three patterns, the cross shown.
void WindowShots::shootAutomationAndPatterns() {
  draw::TirageEngine engine({}, [](int) { return 0; });
  draw::QtDrawTimer timer;
  // The automation window is built on a controller that joins an engine with no cards to a Qt
  // timer.
  draw::TirageController controller(engine, timer);
  TfrmAutom automation(services, controller, &frmMain);
  save(automation, QStringLiteral("automation"));

  // The pattern editor with three patterns, the cross shown.
  {
    TFrmPat patterns(services, &frmMain);
    patterns.FormShow();
    namespace pt = draw::tmasque;
    const QString file = services.fullPath(services.STR_CHEM_MASQUES_SL) + QStringLiteral("LstPtrn.dat");
    // Each pattern is a bit set of squares. The cross ORs column 2 and row 2 together, 9 squares
    // since the centre is counted once. The diagonal has 5 squares and the corners 4.
    pt::Squares cross = 0, corners = 0, diagonal = 0;
    for (int i = 0; i < 5; ++i) {
      cross |= pt::square(2, i) | pt::square(i, 2);
      diagonal |= pt::square(i, i);
    }
    for (int c : {0, 4})
      for (int r : {0, 4})
        corners |= pt::square(c, r);
    // An unreadable list counts as empty through value_or, and the three patterns are added only
    // when no pattern is visible, so a list left by an earlier run is not added to again.
    if (pt::visible(file).value_or(QList<pt::Entry>{}).isEmpty()) {
      pt::add(file, QStringLiteral("Cross"), cross);
      pt::add(file, QStringLiteral("Four corners"), corners);
      pt::add(file, QStringLiteral("Diagonal"), diagonal);
    }
    // FormShow runs again so the editor reloads the list that now holds the added patterns.
    patterns.FormShow();
    patterns.show();
    // value(0) gives a null item when no "Cross" entry is found, leaving nothing selected.
    patterns.ListView1->setCurrentItem(
        patterns.ListView1->findItems(QStringLiteral("Cross"), Qt::MatchExactly).value(0));
    save(patterns, QStringLiteral("pattern-editor"));
  }
}

// The bingo evening's draw screen in its pages, then the audience screen in each of its modes.
void WindowShots::shootBingoEvening() {
  BingoEvening evening(services, &frmMain);
  TfrmAAETirage& bingo = evening.bingo;
  TAAEZBis& audience = evening.audience;
  // The card panel opens on the first card listed in ListBox8, or on "00001" when that list is
  // empty.
  bingo.VoirClick(bingo.ListBox8->count() ? bingo.ListBox8->item(0)->text() : QStringLiteral("00001"));
  save(bingo, QStringLiteral("bingo-draw"));
  bingo.Button8Click();
  save(bingo, QStringLiteral("bingo-draw-patterns"));
  bingo.showBoardPage();
  save(bingo, QStringLiteral("bingo-draw-board"));
  bingo.PmPermSansGrilleClick();
  save(bingo, QStringLiteral("bingo-draw-number"));
  bingo.Button9Click();

  bingo.BtnMultiEcrClick();
  audience.showNormal();
  audience.resize(1280, 800);
  const std::pair<AudienceScreen::Mode, const char*> modes[] = {
      {AudienceScreen::Mode::Associated, "audience-75-associated"},
      {AudienceScreen::Mode::Alternated, "audience-75-alternated"},
      {AudienceScreen::Mode::NumberOnly, "audience-75-number-only"}};
  for (const auto& [mode, name] : modes) {
    audience.setMode(mode);
    bingo.Button1Click();
    // backToBoard is stopped right after each draw, so the audience screen is captured in the view
    // that the draw just produced.
    audience.backToBoard.stop();
    // In alternated mode the second button is pressed after the number has been shown, and the
    // capture is taken after that.
    if (mode == AudienceScreen::Mode::Alternated) audience.Button2Click(); // after the reveal
    QApplication::processEvents();
    save(audience, QString::fromLatin1(name));
  }
  // A number half-way through its roll on the hall's screen, the draw screen following it.
  audience.setMode(AudienceScreen::Mode::Associated);
  audience.setNumberStyle(NumberDisplay::Style::Regular);
  bingo.RadioButton5->setChecked(true);
  bingo.Button1Click();
  platform::AnimatedLabel* rolling = audience.numberPanel->label;
  // The roll is advanced one and a half characters' worth of steps: with 10 steps per character
  // that is 10 * 3 / 2 = 15 steps. It is then frozen so the shot catches it half-way.
  for (int step = 0; step < platform::AnimatedLabel::kStepsPerCharacter * 3 / 2; ++step)
    rolling->advance();
  rolling->stop();
  // TimerTimer lets the draw screen copy the audience screen's rolling number before both are
  // captured.
  bingo.TimerTimer();
  save(audience, QStringLiteral("audience-75-rolling"));
  save(bingo, QStringLiteral("bingo-draw-following"));
  // The roll is restarted and run to its end so no animation is still running when the windows are
  // hidden.
  rolling->start();
  while (rolling->isRunning())
    rolling->advance();
  audience.hide();
  bingo.hide();
}

// With no owner the draw screen is a top-level window. The function returns the event loop's exit
// code once the program is ended.
int showTwoScreens(ShellServices& services) {
  // The draw screen fills the first monitor and the audience screen opens on the other; both
  // stay until the program is ended, while the whole desktop is photographed.
  BingoEvening evening(services, nullptr);
  evening.bingo.showMaximized();
  evening.bingo.BtnMultiEcrClick();
  return QApplication::exec();
}
