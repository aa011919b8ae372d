// Saves pictures of the program's windows for a person to look at: the main window's
// pages and recent panel, the quit question, the creation window, the manual-games
// window and a loto entry window, the draw preparation, the draw screen and full-screen card, the result
// lists, the automation dialog, the user guide, and PDF files of the sample game's first cards and of a
// preview of every built-in model. Message boxes are recorded instead of shown, so nothing waits for a click.
// Run it through scripts/screenshots.sh, which gives it a fresh home and a display.
//   window_shots <folder> [Eng|Frc]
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
#include "draw/windows/PatternGrid.h"
#include "draw/windows/Tirage.h"
#include "draw/windows/ZCartePE.h"
#include "draw/windows/ZZBis.h"
#include "games/GameIdentity.h"
#include "games/TCarte.h"
#include "games/windows/CreaTir.h"
#include "games/windows/CreaTirMan.h"
#include "games/windows/SaisieMan.h"
#include "models/BuiltInModels.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/windows/Application.h"
#include "platform/windows/MessageDialogWindow.h"
#include "printing/windows/ImpMain.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/UserGuide.h"
#include "shell/windows/Principal.h"
#include "support/CardPrintLines.h"
#include "support/RecordingNotices.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextStream>
#include <QToolBox>
#include <QTreeWidget>

#include <random>

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  if (argc < 2) {
    QTextStream(stderr) << "usage: window_shots <folder> [Eng|Frc]\n";
    return 2;
  }
  const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(folder + QStringLiteral("/models"));
  const auto save = [&folder](QWidget& window, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    if (!window.grab().save(path)) QTextStream(stderr) << "could not write " << path << '\n';
  };
  const QString langue = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("Eng");
  RecordingNotices notices;
  InitialiseMsgLang();
  ShellServices services(langue, QStringLiteral("ZWK"), platform::localAppDataFolder());
  AppWindowOpeners openers(services, nullptr);
  SystemDesktopLinks desktop;
  TfrmMain frmMain(services, openers, desktop, programInstallers(services));
  openers.setOwner(&frmMain);

  // A manual game, so the lists are not empty and the entry window has a game to show.
  TFrmCreaTirMan hub(services, &frmMain);
  save(hub, QStringLiteral("manual-games"));
  hub.EdtNomTirageManuel->setText(QStringLiteral("Loto du club"));
  hub.Button1Click();
  hub.ComboBox1->setCurrentIndex(hub.ComboBox1->findText(QStringLiteral("Loto du club.dat")));
  hub.ComboBox1Change();
  hub.showEntry = [&save](TFrmSaisieMan& entry) {
    save(entry, QStringLiteral("manual-entry"));
    entry.hide();
  };
  hub.Button2Click();

  frmMain.resize(1280, 800);
  // Page 0 is the tab that opens the main menu.
  for (int page = 1; page < frmMain.sPageControl1->count(); ++page) {
    frmMain.sPageControl1->setCurrentIndex(page);
    save(frmMain, QStringLiteral("main-page%1").arg(page));
  }
  frmMain.sFrameBar1->setCurrentIndex(1);
  save(frmMain, QStringLiteral("main-recent"));

  notices.answer(platform::mrNo);
  frmMain.findChild<QAbstractButton*>(QStringLiteral("BtnHtDoorOut"))->click();
  if (!notices.seen().isEmpty() && notices.seen().last().kind == RecordingNotices::Kind::Dialog) {
    platform::MessageDialogWindow question(notices.seen().last().dialog, &frmMain);
    save(question, QStringLiteral("quit-question"));
  }

  TfrmCreaTir creation(services, &frmMain);
  save(creation, QStringLiteral("creation"));

  // The draw preparation on a game of sixty cards, forty of them in play, a few selected.
  {
    std::vector<platform::Record> records;
    platform::Record header(games::tcarte::layout());
    header.setText(games::tcarte::Num, QStringLiteral("0"));
    header.setText(games::tcarte::LgnCarte, QStringLiteral("00000,00"));
    records.push_back(header);
    const QStringList lines = cards90::randomGame(60, 11);
    for (int i = 1; i <= lines.size(); ++i) {
      platform::Record card(games::tcarte::layout());
      card.setText(games::tcarte::LgnCarte, lines[i - 1]);
      card.setText(games::tcarte::EtatCarte, i % 3 ? QStringLiteral("J") : QStringLiteral("E"));
      records.push_back(card);
    }
    QDir().mkpath(services.gamesFolder());
    const QString name = QStringLiteral("Soirée du club.dat");
    platform::RecordFile(services.gamesFolder() + name, games::tcarte::layout()).create(records);
    TfrmEchange preparation(services, openers, &frmMain);
    preparation.show();
    preparation.ComboBox1->setCurrentIndex(preparation.ComboBox1->findText(name));
    preparation.ComboBox1Change();
    preparation.Edit3->setText(QStringLiteral("5-11,14"));
    preparation.VerActSLA();
    save(preparation, QStringLiteral("draw-preparation"));
  }

  // The draw screen mid-game on 400 cards in play: its operator page with a winning card
  // in the card panel, the hall's board, the number page, and the full-screen card.
  {
    std::vector<platform::Record> records;
    platform::Record header(games::tcarte::layout());
    header.setText(games::tcarte::Num, QStringLiteral("0"));
    header.setText(games::tcarte::LgnCarte, QStringLiteral("00000,00"));
    records.push_back(header);
    const QStringList lines = cards90::randomGame(400, 23);
    const QStringList names = {"Martin", "Bernard", "Dubois", "Thomas", "Robert", "Petit", "Durand", "Leroy"};
    for (int i = 1; i <= lines.size(); ++i) {
      platform::Record card(games::tcarte::layout());
      card.setText(games::tcarte::Num, lines[i - 1].left(5));
      card.setText(games::tcarte::LgnCarte, lines[i - 1]);
      card.setText(games::tcarte::EtatCarte, QStringLiteral("J"));
      card.setText(games::tcarte::Nom, names[i % names.size()]);
      card.setText(games::tcarte::Prenom, QStringLiteral("Claire"));
      records.push_back(card);
    }
    const QString path = services.gamesFolder() + QStringLiteral("Grand loto.dat");
    platform::RecordFile(path, games::tcarte::layout()).create(records);
    for (const char* name : {"AnimCpt", "SonTirNm", "LectNm"})
      EcrireValeurReg(QString::fromLatin1(name), QStringLiteral("N"));
    EcrireValeurReg(QStringLiteral("PleinEcr"), QStringLiteral("N"));
    EcrireValeurReg(services.STR_REG_CP_ECRAN, QStringLiteral("N"));
    draw::DrawStart start;
    start.cardLines = lines;
    start.gamePath = path;
    start.stageName = QStringLiteral("FULL CARD");
    TfrmTirage screen(services, start, &frmMain);
    screen.show();
    for (int n : {17, 4,  62, 38, 85, 23, 50, 71, 9,  44, 66, 12, 30, 78, 55, 2, 89, 41, 26, 60,
                  7,  33, 74, 15, 48, 81, 20, 58, 36, 69, 11, 45, 87, 28, 63, 5, 52, 39, 76, 19})
      screen.controller().requestChosen(n, draw::DrawSource::Typed);
    for (int list = 5; list >= 0; --list) {
      QListView* view = screen.categoryLists[static_cast<std::size_t>(list)];
      if (view->model()->rowCount() == 0) continue;
      view->setCurrentIndex(view->model()->index(0, 0));
      screen.ListClick(list);
      break;
    }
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
    for (int n : screen.engine().drawnAscending())
      drawn.append(draw::twoDigits(n));
    card.ReceptionAffichage(QStringLiteral("00007J") + lines[6], drawn, false);
    card.show();
    QTest::qWait(200);
    save(card, QStringLiteral("draw-card"));
  }

  // Two evenings of the manual game, the current game of the result-list window.
  const QString club = QStringLiteral("Loto du club.dat");
  for (int day : {14, 21}) {
    draw::TirageEngine engine({}, [](int) { return 0; });
    for (int n : {7, 12, 33, 48, 51, 69, 75, 82, 90})
      engine.drawChosen(n);
    draw::writeResultList(services, services, club, draw::resultLines90(services, engine),
                          QDateTime(QDate(2026, 11, day), QTime(21, 40)), nullptr);
  }
  EcrireValeurReg(
      QStringLiteral("ClicLB"),
      QString::number(platform::listFiles(services.gamesFolder(), QStringLiteral(".dat")).indexOf(club)));
  TfrmEditRes results(services, &frmMain);
  results.show();
  results.ListBox1->setCurrentRow(1);
  save(results, QStringLiteral("result-lists"));
  results.hide();

  draw::TirageEngine engine({}, [](int) { return 0; });
  draw::QtDrawTimer timer;
  draw::TirageController controller(engine, timer);
  TfrmAutom automation(services, controller, &frmMain);
  save(automation, QStringLiteral("automation"));

  // The pattern editor with three patterns, the cross shown.
  {
    TFrmPat patterns(services, &frmMain);
    patterns.FormShow();
    namespace pt = draw::tmasque;
    const QString file = services.fullPath(services.STR_CHEM_MASQUES_SL) + QStringLiteral("LstPtrn.dat");
    pt::Squares cross = 0, corners = 0, diagonal = 0;
    for (int i = 0; i < 5; ++i) {
      cross |= pt::square(2, i) | pt::square(i, 2);
      diagonal |= pt::square(i, i);
    }
    for (int c : {0, 4})
      for (int r : {0, 4})
        corners |= pt::square(c, r);
    if (pt::visible(file).value_or(QList<pt::Entry>{}).isEmpty()) {
      pt::add(file, QStringLiteral("Cross"), cross);
      pt::add(file, QStringLiteral("Four corners"), corners);
      pt::add(file, QStringLiteral("Diagonal"), diagonal);
    }
    patterns.FormShow();
    patterns.show();
    patterns.ListView1->setCurrentItem(
        patterns.ListView1->findItems(QStringLiteral("Cross"), Qt::MatchExactly).value(0));
    save(patterns, QStringLiteral("pattern-editor"));
  }

  // A bingo evening mid-game: 120 cards in play, two patterns, 30 numbers out; then the
  // audience screen in each of its modes.
  {
    std::mt19937 random(31);
    draw::DrawStart start;
    start.cardLines = cards75::randomGame(120, 31);
    start.gamePath = services.gamesFolder() + QStringLiteral("Bingo du club.dat");
    start.bingo = true;
    start.patternA = QStringLiteral("Cross");
    start.squaresA = QStringLiteral("W,W,B,W,W,W,W,B,W,W,B,B,B,B,B,W,W,B,W,W,W,W,B,W,W");
    start.patternB = QStringLiteral("Four corners");
    start.squaresB = QStringLiteral("B,W,W,W,B,W,W,W,W,W,W,W,W,W,W,W,W,W,W,W,B,W,W,W,B");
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
    draw::DrawFeed feed;
    TAAEZBis audience(services, feed);
    TfrmAAETirage bingo(services, feed, &frmMain);
    bingo.showPrintWindow = [](TMainForm&) {};
    bingo.FormCreation(
        start, [&random](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); });
    bingo.show();
    bingo.resize(1500, 940);
    while (bingo.engine().drawnCount() < 30)
      bingo.Button1Click();
    bingo.VoirClick(bingo.ListBox8->count() ? bingo.ListBox8->item(0)->text() : QStringLiteral("00001"));
    save(bingo, QStringLiteral("bingo-draw"));
    bingo.Button8Click();
    save(bingo, QStringLiteral("bingo-draw-patterns"));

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
      audience.backToBoard.stop();
      if (mode == AudienceScreen::Mode::Alternated) audience.Button2Click(); // after the reveal
      QApplication::processEvents();
      save(audience, QString::fromLatin1(name));
    }
    audience.hide();
    bingo.hide();
  }

  // The first cards of the sample game with their bar codes, as the print window prints them:
  // the codes a reader scans into the draw preparation.
  {
    const QString sample = services.DemoName + QStringLiteral(".dat");
    const QString identifier = CreationEnregistrementCodeBarre(services, sample).trimmed();
    const platform::RecordFile game(services.gamesFolder() + sample, games::tcarte::layout());
    QStringList lines;
    for (int number = 1; number <= 4; ++number)
      if (const auto card = game.read(number)) lines.append(printLine(card->text(games::tcarte::LgnCarte)));
    TMainForm cards(services);
    cards.BarCode.BC_POS = QStringLiteral("BD");
    cards.BarCode.BC_PREFIX_PPAL = identifier;
    cards.FormCreate(nullptr, lines);
    cards.SavePdf(folder + QStringLiteral("/sample-cards.pdf"));
  }

  for (const models::BuiltInModel& model : models::builtInModels()) {
    TMainForm preview(services);
    preview.BarCode.BC_POS = QStringLiteral("BD");
    preview.BarCode.BC_PREFIX_PPAL = QStringLiteral("8888888");
    preview.EnvoiInfosImpressionIM(model.name(services.english()), {}, {}, {}, {}, {}, {},
                                   QStringLiteral("Y"));
    preview.SavePdf(folder + QStringLiteral("/models/") + QLatin1String(model.resource) +
                    QStringLiteral(".pdf"));
  }

  // The user guide as a plain page renders it.
  if (shell::guide::install(services, services)) {
    QFile page(shell::guide::path(services, services));
    page.open(QIODevice::ReadOnly);
    QTextDocument guide;
    guide.setHtml(QString::fromUtf8(page.readAll()));
    guide.setTextWidth(820);
    QImage picture(guide.size().toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    guide.drawContents(&painter);
    picture.save(folder + QStringLiteral("/guide.png"));
  }

  for (const QString& text : notices.texts())
    QTextStream(stdout) << "message: " << text << '\n';
  return 0;
}
