// Saves pictures of the program's windows for a person to look at: the main window's pages,
// recent panel and four colour themes, the quit question, every window the main window opens
// (creation, manual entry, printing, posters and raffle, draw preparation, the 90- and 75-ball draw screens,
// their full-screen pages and audience screens, the pattern editor, result lists, sales, the model editor,
// backups and takeover, the card viewer, renaming, the big-screen message, the program diagram) with their
// dialogs, and PDF files of what they print: sample cards, editions, a direct sale, posters, tickets, and a
// preview of every built-in model. Message boxes are recorded instead of shown, so nothing waits for a click.
// Run it through scripts/screenshots.sh, which gives it a fresh home and a display.
//   window_shots <folder> [Eng|Frc]
// With --two-screens in place of the folder it only opens a bingo draw with its audience screen
// and keeps them open, for scripts/two-screens-shot.sh to photograph a desk with two monitors.
//   window_shots --two-screens [Eng|Frc]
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
#include "models/windows/AABPresCart.h"
#include "models/windows/AAFrameCartePresB.h"
#include "models/windows/AAPresCartCreation.h"
#include "models/windows/AAPresCartEnrgSous.h"
#include "models/windows/AAPresImage.h"
#include "models/windows/ColourButton.h"
#include "models/windows/FrmPresAide.h"
#include "platform/Paths.h"
#include "platform/PrinterSetup.h"
#include "platform/RecordFile.h"
#include "platform/windows/AnimatedLabel.h"
#include "platform/windows/Application.h"
#include "platform/windows/DesktopAlert.h"
#include "platform/windows/MessageDialogWindow.h"
#include "printing/CardStyles.h"
#include "printing/windows/CreaAff.h"
#include "printing/windows/CreaCar.h"
#include "printing/windows/GestImpress.h"
#include "printing/windows/ImpMain.h"
#include "printing/windows/ImpMainPlans.h"
#include "printing/windows/ReeditCart.h"
#include "printing/windows/Tbl.h"
#include "sales/PlayersBase.h"
#include "sales/windows/GesBas.h"
#include "sales/windows/GestDist.h"
#include "sales/windows/RetirCart.h"
#include "sales/windows/VteDir.h"
#include "sales/windows/frmGestPlc.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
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
#include "shell/windows/copyprg.h"
#include "support/CardPrintLines.h"
#include "support/RecordingNotices.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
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

#include <random>

namespace {

// The game of a bingo evening: 120 cards in play and two patterns. Writes the game file and the
// settings the draw screens read when they are built.
draw::DrawStart writeBingoGame(ShellServices& services) {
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
  return start;
}

// A bingo evening mid-game: its draw screen shown with 30 numbers out, and its audience screen.
struct BingoEvening {
  BingoEvening(ShellServices& services, QWidget* owner)
      : start(writeBingoGame(services)), audience(services, feed), bingo(services, owner) {
    bingo.showPrintWindow = [](TMainForm&) {};
    bingo.setAudience(feed);
    bingo.FormCreation(
        start, [this](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); });
    bingo.show();
    bingo.resize(1500, 940);
    while (bingo.engine().drawnCount() < 30)
      bingo.Button1Click();
  }

  draw::DrawStart start;
  std::mt19937 random{31};
  draw::DrawFeed feed;
  TAAEZBis audience;
  TfrmAAETirage bingo;
};

} // namespace

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  if (argc < 2) {
    QTextStream(stderr) << "usage: window_shots <folder>|--two-screens [Eng|Frc]\n";
    return 2;
  }
  const QString langue = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("Eng");
  RecordingNotices notices;
  InitialiseMsgLang();
  ShellServices services(langue, QStringLiteral("ZWK"), platform::localAppDataFolder());
  if (QString::fromLocal8Bit(argv[1]) == QStringLiteral("--two-screens")) {
    // The draw screen fills the first monitor and the audience screen opens on the other; both
    // stay until the program is ended, while the whole desktop is photographed.
    BingoEvening evening(services, nullptr);
    evening.bingo.showMaximized();
    evening.bingo.BtnMultiEcrClick();
    return app.exec();
  }
  const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(folder + QStringLiteral("/models"));
  const auto save = [&folder](QWidget& window, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    if (!window.grab().save(path)) QTextStream(stderr) << "could not write " << path << '\n';
  };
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

  EcrireValeurReg(QStringLiteral("Loca_DossSauvegarde"), folder);
  TfrmExp backup(services, &frmMain);
  backup.show();
  backup.LblLocaRestaur->setText(folder + QStringLiteral("/Loto_Sauvegarde_A2026M11J14_Hr21Mn40Sec00.zip"));
  save(backup, QStringLiteral("backup"));
  backup.hide();
  TfrmExpVx oneGame(
      services, [](const QString&) { return QStringLiteral("A"); }, &frmMain);
  oneGame.show();
  oneGame.Label1->setText(folder);
  save(oneGame, QStringLiteral("export-import"));
  oneGame.hide();
  {
    shell::FileCopyJob job{QString(), QString()};
    TFileProg copying(job, &frmMain);
    copying.Gauge1->setValue(40);
    copying.show();
    copying.grab().save(folder + QStringLiteral("/file-copy.png"));
    copying.hide();
  }
  {
    // What the earlier products left: games, a players base and a pattern file.
    const QString earlier = services.GetSpecialFolderPath(28);
    for (const QString& name :
         {QStringLiteral("/Corvanta/Cartes/Loto 2019.dat"), QStringLiteral("/Corvanta2/Cartes/Réveillon.dat"),
          QStringLiteral("/Corvanta2/Adresses/Habitués.dat"),
          QStringLiteral("/Corvanta2/Masques/LstPtrn.dat")}) {
      QDir().mkpath(QFileInfo(earlier + name).absolutePath());
      QFile(earlier + name).open(QIODevice::WriteOnly);
    }
    TFrmReprt takeover(services, nullptr, nullptr, &frmMain);
    takeover.show();
    takeover.EdtAncNom->setText(QStringLiteral("Réveillon"));
    takeover.EdtNouvNom->setText(QStringLiteral("Réveillon 2019"));
    takeover.sListView1->setCurrentItem(takeover.sListView1->topLevelItem(1));
    save(takeover, QStringLiteral("takeover"));
    takeover.hide();
  }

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

  // The bingo evening's draw screen in its pages, then the audience screen in each of its modes.
  {
    BingoEvening evening(services, &frmMain);
    TfrmAAETirage& bingo = evening.bingo;
    TAAEZBis& audience = evening.audience;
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
      audience.backToBoard.stop();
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
    for (int step = 0; step < platform::AnimatedLabel::kStepsPerCharacter * 3 / 2; ++step)
      rolling->advance();
    rolling->stop();
    bingo.TimerTimer();
    save(audience, QStringLiteral("audience-75-rolling"));
    save(bingo, QStringLiteral("bingo-draw-following"));
    rolling->start();
    while (rolling->isRunning())
      rolling->advance();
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
    // Cards out of play, as the distribution window lists them, for a reader to scan there.
    lines.clear();
    for (int number = 401; number <= 404; ++number)
      if (const auto card = game.read(number)) lines.append(printLine(card->text(games::tcarte::LgnCarte)));
    TMainForm outOfPlay(services);
    outOfPlay.BarCode = cards.BarCode;
    outOfPlay.FormCreate(nullptr, lines);
    outOfPlay.SavePdf(folder + QStringLiteral("/cards-to-hand-out.pdf"));
  }

  // Card edition on the sample game: the window, then six cards in each presentation as
  // PDF (a personalised model, the standard layout, a predefined style); the reprint and
  // the card lists then show the cards edited.
  {
    const QString sample = services.DemoName + QStringLiteral(".dat");
    EcrireValeurReg(
        QStringLiteral("ClicLB"),
        QString::number(platform::listFiles(services.gamesFolder(), QStringLiteral(".dat")).indexOf(sample)));
    TfrmCreaCar edition(services, &frmMain);
    save(edition, QStringLiteral("card-edition"));
    const auto edit = [&](const QString& name, int style) {
      edition.initialFrm();
      if (style >= 0) {
        edition.RbtPreDefClick();
        edition.CbxStylePreDef->setCurrentIndex(style);
      }
      edition.EdtNbCart->setText(QStringLiteral("6"));
      edition.showPrintWindow = [&](TMainForm& form) {
        form.SavePdf(folder + u'/' + name + QStringLiteral(".pdf"));
      };
      notices.answer(platform::mrYes);
      edition.BtnValiderClick();
    };
    edit(QStringLiteral("edition-model"), -1);
    edit(QStringLiteral("edition-standard"), 0);
    edit(QStringLiteral("edition-styled"), 12);
    TfrmReedit reprint(services, &frmMain);
    save(reprint, QStringLiteral("reprint"));
    TfrmImpress lists(services, &frmMain);
    save(lists, QStringLiteral("card-lists"));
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

  // Cards with their bar codes where the page has room for them: the six-per-page reprints
  // with a code on a top and on a bottom corner, the 75-ball model, the 75-ball sheet on
  // Letter paper; and a styled card in each style font with 65-character texts.
  {
    const QString upper =
        QStringLiteral("SUPER LOTO DU COMITE DES FETES - SAMEDI 20 H 30 - SALLE POLYVALENT");
    const QString lower = QStringLiteral("See >> pellandra.example - doors open at 7 pm - snacks and drinks");
    const QStringList loto = printLines(12, printLine90, {.infA = upper, .infB = lower});
    const QStringList bingo = printLines(12, printLine75, {.infA = upper, .infB = lower});
    const auto print = [&](const QString& name, const QString& corner,
                           const std::function<void(TMainForm&)>& layout) {
      TMainForm form(services);
      form.BarCode.BC_POS = corner;
      form.BarCode.BC_PREFIX_PPAL = QStringLiteral("1234567");
      layout(form);
      form.SavePdf(folder + QStringLiteral("/cards/") + name + QStringLiteral(".pdf"));
    };
    QDir().mkpath(folder + QStringLiteral("/cards"));
    for (const QString& corner : {QStringLiteral("HD"), QStringLiteral("BG")}) {
      print(QStringLiteral("six-per-page-90-") + corner, corner,
            [&](TMainForm& f) { f.FormCreateAA(nullptr, loto, {}, {}); });
      print(QStringLiteral("six-per-page-75-") + corner, corner,
            [&](TMainForm& f) { f.FormCreateBBParSix(nullptr, bingo); });
      print(QStringLiteral("model-75-") + corner, corner, [&](TMainForm& f) {
        f.EnvoiInfosImpressionIM(services.BSBNG_NRM.name, bingo, {}, {}, {}, {}, {}, QStringLiteral("N"));
      });
    }
    platform::PrinterSetup::current().setPaper(platform::kLetter);
    print(QStringLiteral("six-per-page-75-letter"), QStringLiteral("BD"),
          [&](TMainForm& f) { f.FormCreateBBParSix(nullptr, bingo); });
    platform::PrinterSetup::current().setPaper(platform::kA4);
    QStringList fonts;
    for (int entry = 1; entry <= kStyleCount; ++entry) {
      const CardStyle& style = StylesPreDef()[std::size_t(entry)];
      if (fonts.contains(style.NmPl)) continue;
      fonts << style.NmPl;
      print(QStringLiteral("styled-") + style.NmPl, {},
            [&](TMainForm& f) { f.FormCreatePlanCartStyle(nullptr, loto.mid(0, 3), style); });
    }
  }

  // The poster editor on a new poster, then that poster printed small and large.
  {
    TFrmCraff posters(services, &frmMain);
    save(posters, QStringLiteral("posters-list"));
    posters.ZEdtNomFich->setText(QStringLiteral("Loto 12/05"));
    posters.ZBtnCreaAff->click();
    const std::pair<QComboBox*, const char*> fonts[] = {{posters.ZLHCBXFT, "Bebas Neue"},
                                                        {posters.ZLTCBXFT, "Roboto Slab"},
                                                        {posters.ZLMCBXFT, "DejaVu Sans"},
                                                        {posters.ZTDCBXFT, "League Spartan"},
                                                        {posters.ZLBCBXFT, "Liberation Serif"}};
    for (const auto& [list, family] : fonts)
      list->setCurrentIndex(std::max(0, list->findText(QString::fromLatin1(family))));
    posters.ZLHCBXCL->setCurrentIndex(13); // red
    posters.ZLTCBXCL->setCurrentIndex(10); // navy
    posters.ZTDCBXCL->setCurrentIndex(13);
    posters.ZLBCBXCL->setCurrentIndex(6); // green
    posters.ZLHTTGT->click();
    save(posters, QStringLiteral("posters-editor"));
    TMainForm small(services);
    FormCreatePlanAff(small, services, posters.ValSl, 4);
    small.SavePdf(folder + QStringLiteral("/posters-small.pdf"));
    posters.RadioButton2->click();
    save(posters, QStringLiteral("posters-editor-large"));
    TMainForm large(services);
    FormCreatePlanAffGrd(large, services, posters.ValSl, 1);
    large.SavePdf(folder + QStringLiteral("/posters-large.pdf"));
    platform::PrinterSetup::current().setPaper(platform::kLetter);
    TMainForm largeLetter(services);
    FormCreatePlanAffGrd(largeLetter, services, posters.ValSl, 1);
    largeLetter.SavePdf(folder + QStringLiteral("/posters-large-letter.pdf"));
    platform::PrinterSetup::current().setPaper(platform::kA4);
    posters.Button4->click();
  }

  // The raffle window on a new raffle, and a page of its tickets.
  {
    TFrmTbl raffle(services, &frmMain);
    save(raffle, QStringLiteral("raffle-series"));
    raffle.Edit13->setText(QStringLiteral("Spring raffle"));
    raffle.Button2->click();
    const std::pair<QLineEdit*, const char*> texts[] = {
        {raffle.Edit2, "Saint-Amand Festival Committee"},
        {raffle.Edit3, "GRAND SPRING RAFFLE"},
        {raffle.Edit4, "1st prize: a weekend for two by the sea"},
        {raffle.Edit5, "2nd prize: a 55 cm flat screen - 3rd prize: a mountain bike"},
        {raffle.Edit6, "and forty more prizes from the shops of the village"},
        {raffle.Edit7, "Draw on Saturday 23 March at 9 pm, village hall"},
        {raffle.Edit77, "Winning numbers posted at the town hall"},
        {raffle.Edit8, "Price of the ticket: 2 euros"},
        {raffle.Edit9, "Keep this ticket until the draw"},
        {raffle.Edit10, "Saint-Amand"},
        {raffle.Edit11, "Village hall"},
        {raffle.Edit12, "Saturday 23 March"}};
    for (const auto& [input, text] : texts)
      input->setText(QString::fromLatin1(text));
    save(raffle, QStringLiteral("raffle-template"));
    raffle.sButton6->click();
    for (int row : {4, 5, 6, 7})
      raffle.sListBox1->item(row)->setSelected(true);
    save(raffle, QStringLiteral("raffle-printing"));
    TMainForm tickets(services);
    FormCreatePlanTbl(tickets, services, {"00001", "00002", "00003", "00004"}, raffle.fields());
    tickets.SavePdf(folder + QStringLiteral("/raffle-tickets.pdf"));
    platform::PrinterSetup::current().setPaper(platform::kLetter);
    TMainForm ticketsLetter(services);
    FormCreatePlanTbl(ticketsLetter, services, {"00001", "00002", "00003", "00004"}, raffle.fields());
    ticketsLetter.SavePdf(folder + QStringLiteral("/raffle-tickets-letter.pdf"));
    platform::PrinterSetup::current().setPaper(platform::kA4);
    raffle.Passage = true;
    raffle.hide();
  }

  // The sales windows on the sample game, and a direct sale printed for its buyer.
  {
    const QString sample = services.DemoName + QStringLiteral(".dat");
    EcrireValeurReg(
        QStringLiteral("ClicLB"),
        QString::number(platform::listFiles(services.gamesFolder(), QStringLiteral(".dat")).indexOf(sample)));
    QDir().mkpath(services.fullPath(services.STR_CHEM_ADRESSES_SL));
    sales::playersbase::writeBase(
        services.fullPath(services.STR_CHEM_ADRESSES_SL) + QStringLiteral("Club.dat"),
        {{0, {"Martin", "Léa", "3 rue des Lilas", "", "69003", "Lyon", "0472000000"}},
         {0, {"Dupont", "Marc", "", "", "75001", "Paris", ""}}});
    TfrmGestDist distribution(services, &frmMain);
    distribution.show();
    distribution.Label10->setText(QStringLiteral("Club.dat"));
    distribution.MajLWB();
    distribution.Edit11->setText(QStringLiteral("3-8,12"));
    distribution.VerActSL();
    save(distribution, QStringLiteral("distribution"));
    TfrmGesBAs bases(services, &frmMain);
    save(bases, QStringLiteral("players-bases"));

    EcrireValeurReg(QStringLiteral("InfImp"), QStringLiteral("A"));
    EcrireValeurReg(QStringLiteral("InfCompA"), QStringLiteral("O"));
    EcrireValeurReg(QStringLiteral("VInfCompA"), QStringLiteral("Loto du club - samedi 14 mars"));
    EcrireValeurReg(QStringLiteral("VInfCompB"), QStringLiteral("Bonne chance !"));
    TfrmVDir sale(services, &frmMain);
    sale.presentPrint = [&folder](TMainForm& window, sales::PrintMode) {
      window.SavePdf(folder + QStringLiteral("/direct-sale.pdf"));
    };
    sale.show();
    sale.Edit9->setText(QStringLiteral("3"));
    sale.Edit2->setText(QStringLiteral("Martin"));
    sale.Edit3->setText(QStringLiteral("Léa"));
    save(sale, QStringLiteral("direct-sale"));
    sale.RbtStylePreDef->setChecked(true);
    sale.CbxStylePreDef->setCurrentIndex(0);
    sale.Button1Click();

    TfrmRetir withdrawal(services, &frmMain);
    withdrawal.show();
    withdrawal.Edit11->setText(QStringLiteral("501-502"));
    withdrawal.VerActSL();
    save(withdrawal, QStringLiteral("withdrawal"));
    TfrmGstPlc sheets(services, &frmMain);
    sheets.show();
    sheets.ListBox1->item(2)->setSelected(true);
    sheets.Edit3->setText(QStringLiteral("Dupont"));
    save(sheets, QStringLiteral("sheets-of-six"));
  }

  // The model editor on a built-in model, the pages of its element frames and its dialogs;
  // then a model made in it, printed with sample cards.
  {
    QImage logo(320, 200, QImage::Format_RGB32);
    logo.fill(QColor(40, 90, 160));
    QPainter(&logo).fillRect(40, 40, 240, 120, QColor(250, 200, 40));
    logo.save(services.fullPath(services.STR_CHEM_PRES_IMG_SL) + QStringLiteral("Logo du club.jpg"));
    TFrmPresntCart editor(services, &frmMain);
    editor.resize(1600, 1000);
    editor.show();
    const QString example = models::builtInModels()[12].name(services.english());
    editor.CbxChoixModele->setCurrentIndex(editor.CbxChoixModele->findText(example));
    save(editor, QStringLiteral("model-editor"));
    TAncestorFrame1* card = editor.frame(1);
    for (int page = 0; card && page < card->PgCtrlPresBas->count(); ++page) {
      card->PgCtrlPresBas->setCurrentIndex(page);
      save(editor, QStringLiteral("model-frame-style%1").arg(page + 1));
    }
    editor.editor.askNewModel = [] {
      return std::optional<models::NewModelAnswers>(
          models::NewModelAnswers{QStringLiteral("Soirée du club"), {"Port", "A4", "2", "LT"}});
    };
    editor.BtnAjoutModele->click();
    editor.BtnAjoutCarte->click();
    editor.BtnAjoutImage->click();
    if (TAncestorFrame1* picture = editor.frame(3)) {
      picture->CbxChoixImage->setCurrentIndex(0);
      emit picture->CbxChoixImage->textActivated(picture->CbxChoixImage->currentText());
      picture->EdtGauchImage->setText(QStringLiteral("60"));
      picture->fieldKeyUp(picture->EdtGauchImage);
      picture->EdtHautImage->setText(QStringLiteral("215"));
      picture->fieldKeyUp(picture->EdtHautImage);
      picture->EdtImageLong->setText(QStringLiteral("60"));
      picture->fieldKeyUp(picture->EdtImageLong);
      picture->EdtImageLargeur->setText(QStringLiteral("40"));
      picture->fieldKeyUp(picture->EdtImageLargeur);
    }
    if (TAncestorFrame1* second = editor.frame(2)) {
      second->EdtCasesMargeHaut->setText(QStringLiteral("120"));
      second->fieldKeyUp(second->EdtCasesMargeHaut);
      second->ClrFondCasePleine->choose(QColor(255, 230, 150));
      second->RbtAfficherTxt->click();
      second->EdtTxtA->setText(QStringLiteral("Loto du club - carte #"));
      emit second->EdtTxtA->textEdited(second->EdtTxtA->text());
    }
    editor.BtnEnrgSlt->click();
    editor.PageControl1->setCurrentIndex(2);
    save(editor, QStringLiteral("model-frame-picture"));
    editor.PageControl1->setCurrentIndex(1);
    save(editor, QStringLiteral("model-frame-cells"));
    TFrmCreationMdl creation(services, &editor);
    creation.EdtNouveauCrNom->setText(QStringLiteral("Loto de printemps"));
    save(creation, QStringLiteral("model-new"));
    TFrmModeleEnrgSous saveAs(services, QStringLiteral("Soirée du club"), &editor);
    save(saveAs, QStringLiteral("model-save-as"));
    TFrmChxImage library(services, &editor);
    library.show();
    library.CbxListeImage->setCurrentIndex(0);
    library.CbxListeImageChange(library.CbxListeImage->currentText());
    save(library, QStringLiteral("model-pictures"));
    library.hide();
    TFrmAidePerson help(services, &editor);
    for (int page = 0; page < help.PageControl1->count(); ++page) {
      help.PageControl1->setCurrentIndex(page);
      save(help, QStringLiteral("model-help%1").arg(page));
    }
    help.hide();
    editor.hide();

    TMainForm print(services);
    print.EnvoiInfosImpressionIM(QStringLiteral("Soirée du club"), printLines(5, printLine90), {}, {}, {}, {},
                                 {}, {});
    print.SavePdf(folder + QStringLiteral("/model-made-in-editor.pdf"));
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

  // The main window on a laptop screen in a few themes, then the shell's small windows in
  // the theme of a first start.
  frmMain.resize(1366, 740);
  frmMain.sPageControl1->setCurrentIndex(3);
  frmMain.sFrameBar1->setCurrentIndex(0);
  for (const int theme : {3, 28, 17, 14}) {
    frmMain.ChoixTheme(theme);
    save(frmMain, QStringLiteral("main-theme-%1").arg(theme));
  }
  frmMain.BtnTestEffetsGrilleClick();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* alert = qobject_cast<platform::DesktopAlert*>(top)) {
      while (alert->phase() == platform::DesktopAlert::Phase::Growing)
        alert->advance();
      save(*alert, QStringLiteral("full-card-alert"));
      alert->close();
    }
  {
    const QString sample = services.DemoName + QStringLiteral(".dat");
    EcrireValeurReg(
        QStringLiteral("ClicLB"),
        QString::number(platform::listFiles(services.gamesFolder(), QStringLiteral(".dat")).indexOf(sample)));
    TFrmVisual viewer(
        services, games::tcarte::layout(),
        [&services](const QString& name) { return RechercheTypeTir(services, name); }, &frmMain);
    save(viewer, QStringLiteral("card-viewer"));
    viewer.hide();
    TRenom rename(services, &frmMain);
    rename.show();
    rename.EdtNouveauNom->setText(QStringLiteral("Soirée de printemps"));
    save(rename, QStringLiteral("rename"));
    rename.hide();
  }
  {
    TFrmMsgEcr message(services, &frmMain);
    message.show();
    const QStringList lines = {QStringLiteral("Pause de 15 minutes"), QString(),
                               QStringLiteral("Reprise à 22 h"), QString(),
                               QStringLiteral("Buvette ouverte !")};
    for (int n = 0; n < lines.size(); ++n)
      message.Edits[n]->setText(lines[n]);
    message.CopieTextes();
    save(message, QStringLiteral("screen-message"));
    message.Button1Click();
    save(message, QStringLiteral("screen-message-hidden"));
    message.hide();
    TfrmPlan plan(services, &frmMain);
    save(plan, QStringLiteral("diagram"));
  }

  for (const QString& text : notices.texts())
    QTextStream(stdout) << "message: " << text << '\n';
  return 0;
}
