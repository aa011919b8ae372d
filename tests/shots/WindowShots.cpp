// Saves pictures of the program's windows for a person to look at: the main window's
// pages and recent panel, the quit question, the creation window, the manual-games
// window and a loto entry window, the draw preparation, the result lists, the backup windows, the copy
// progress and the takeover, the automation dialog, the user guide, and PDF files of the sample game's first
// cards and of a preview of every built-in model. Message boxes are recorded instead of shown, so nothing
// waits for a click. Run it through scripts/screenshots.sh, which gives it a fresh home and a display.
//   window_shots <folder> [Eng|Frc]
#include "app/AppWindowOpeners.h"
#include "app/StartupInstances.h"
#include "draw/Cards90.h"
#include "draw/ExoResults.h"
#include "draw/TirageController.h"
#include "draw/windows/Autom.h"
#include "draw/windows/Echange.h"
#include "draw/windows/Exo.h"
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
#include "printing/windows/CreaAff.h"
#include "printing/windows/ImpMain.h"
#include "printing/windows/ImpMainPlans.h"
#include "printing/windows/Tbl.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/UserGuide.h"
#include "shell/windows/ExImp.h"
#include "shell/windows/ExImpZip.h"
#include "shell/windows/FrmRecupTir.h"
#include "shell/windows/Principal.h"
#include "shell/windows/copyprg.h"
#include "support/CardPrintLines.h"
#include "support/RecordingNotices.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextStream>
#include <QToolBox>
#include <QTreeWidget>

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
    raffle.Passage = true;
    raffle.hide();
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
