/*
 * Three groups of window pictures, each a free function that receives a ShotSession. Each binds
 * local references to the session's services, notices, main window and folder, and forwards a
 * local save to session.save. The first group creates a manual game so its hub and entry window
 * have content, then pictures the main window's pages and the quit question, with a No reply. The
 * second points the backup setting at the output folder and lays empty files under a special
 * folder for the takeover window. The third renders the user guide to an image, cycles themes,
 * grows the full-card alert, then pictures the shell's small windows.
 */
#include "app/AppWindowOpeners.h"
#include "app/StartupInstances.h"
#include "draw/Cards75.h"
#include "draw/Cards90.h"
#include "draw/ExoResults.h"
#include "draw/TirageController.h"
#include "draw/windows/AAEPatern.h"
#include "draw/windows/AAETirage.h"
#include "draw/windows/Autom.h"
#include "draw/windows/Echange.h"
#include "draw/windows/Exo.h"
#include "draw/windows/Tirage.h"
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
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/windows/AnimatedLabel.h"
#include "platform/windows/DesktopAlert.h"
#include "platform/windows/MessageDialogWindow.h"
#include "printing/windows/CreaAff.h"
#include "printing/windows/CreaCar.h"
#include "printing/windows/GestImpress.h"
#include "printing/windows/ImpMain.h"
#include "printing/windows/ReeditCart.h"
#include "printing/windows/Tbl.h"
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
#include "shots/Shots.h"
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

// The manual games hub and its entry window, the main window's pages and recent panel, its quit
// question, and the creation window.
void shootMainWindowPages(const ShotSession& session) {
  ShellServices& services = session.services;
  RecordingNotices& notices = session.notices;
  TfrmMain& frmMain = session.frmMain;
  // The lambda lets the calls below read like a plain save(window, name).
  const auto save = [&session](QWidget& window, const QString& shot) { session.save(window, shot); };
  // A manual game, so the lists are not empty and the entry window has a game to show.
  TFrmCreaTirMan hub(services, &frmMain);
  save(hub, QStringLiteral("manual-games"));
  // Button1Click creates the manual game under this name. The combo box is then searched for the
  // resulting .dat file, and a failed search gives index -1, which leaves nothing selected.
  hub.EdtNomTirageManuel->setText(QStringLiteral("Loto du club"));
  hub.Button1Click();
  hub.ComboBox1->setCurrentIndex(hub.ComboBox1->findText(QStringLiteral("Loto du club.dat")));
  hub.ComboBox1Change();
  // Button2Click hands the entry window to this hook. It is pictured and hidden here, so the run
  // goes on without anyone closing it.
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

  // The No reply declines the quit, so the main window stays for the groups that follow.
  notices.answer(platform::mrNo);
  frmMain.findChild<QAbstractButton*>(QStringLiteral("BtnHtDoorOut"))->click();
  // Message boxes are only recorded. The last recorded dialog is rebuilt as a window to picture
  // it, and only when it is a dialog.
  if (!notices.seen().isEmpty() && notices.seen().last().kind == RecordingNotices::Kind::Dialog) {
    platform::MessageDialogWindow question(notices.seen().last().dialog, &frmMain);
    save(question, QStringLiteral("quit-question"));
  }

  TfrmCreaTir creation(services, &frmMain);
  save(creation, QStringLiteral("creation"));
}

// The backup and export windows, a file copy under way and the takeover of earlier products' files.
void shootBackupWindows(const ShotSession& session) {
  ShellServices& services = session.services;
  TfrmMain& frmMain = session.frmMain;
  const QString& folder = session.folder;
  const auto save = [&session](QWidget& window, const QString& shot) { session.save(window, shot); };
  // The backup setting points at the output folder before the window is built, so the window shows
  // that folder.
  EcrireValeurReg(QStringLiteral("Loca_DossSauvegarde"), folder);
  TfrmExp backup(services, &frmMain);
  backup.show();
  // The restore label gets a backup file name. The file is not created.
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
    // The copy job has empty paths, and the window is only pictured with its gauge set to 40.
    shell::FileCopyJob job{QString(), QString()};
    TFileProg copying(job, &frmMain);
    copying.Gauge1->setValue(40);
    copying.show();
    // The picture is grabbed directly rather than through session.save.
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
      // The parent folders are made first. Opening each file for writing then creates it empty,
      // and the temporary QFile closes it.
      QDir().mkpath(QFileInfo(earlier + name).absolutePath());
      QFile(earlier + name).open(QIODevice::WriteOnly);
    }
    TFrmReprt takeover(services, nullptr, nullptr, &frmMain);
    takeover.show();
    takeover.EdtAncNom->setText(QStringLiteral("Réveillon"));
    takeover.EdtNouvNom->setText(QStringLiteral("Réveillon 2019"));
    // The second top-level item is made current, next to the old and new names typed above.
    takeover.sListView1->setCurrentItem(takeover.sListView1->topLevelItem(1));
    save(takeover, QStringLiteral("takeover"));
    takeover.hide();
  }
}

// The user guide, the main window in a few themes, the full-card alert and the shell's small windows.
void shootGuideThemesAndSmallWindows(const ShotSession& session) {
  ShellServices& services = session.services;
  TfrmMain& frmMain = session.frmMain;
  const QString& folder = session.folder;
  const auto save = [&session](QWidget& window, const QString& shot) { session.save(window, shot); };
  // The user guide as a plain page renders it.
  if (shell::guide::install(services, services)) {
    QFile page(shell::guide::path(services, services));
    page.open(QIODevice::ReadOnly);
    QTextDocument guide;
    guide.setHtml(QString::fromUtf8(page.readAll()));
    // A fixed text width sets the layout. The document's height then follows from it, and the
    // image takes that size.
    guide.setTextWidth(820);
    QImage picture(guide.size().toSize(), QImage::Format_RGB32);
    // Format_RGB32 images start uninitialised, so the white fill gives the page its background.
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
  // Each theme is applied and saved under its number, for example main-theme-17.
  for (const int theme : {3, 28, 17, 14}) {
    frmMain.ChoixTheme(theme);
    save(frmMain, QStringLiteral("main-theme-%1").arg(theme));
  }
  // The click raises a DesktopAlert as a top-level window. It is advanced until it leaves the
  // Growing phase, so the picture shows it at full size.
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
    // This stores the sample's index under ClicLB, as chooseGame does, before the viewer is built.
    // indexOf gives -1 if the sample is absent.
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
    // Lines go into Edits by position. The empty strings leave blank lines between the three
    // texts.
    for (int n = 0; n < lines.size(); ++n)
      message.Edits[n]->setText(lines[n]);
    // The texts are copied before the first picture. Button1Click then changes the window, and a
    // second picture is saved as screen-message-hidden.
    message.CopieTextes();
    save(message, QStringLiteral("screen-message"));
    message.Button1Click();
    save(message, QStringLiteral("screen-message-hidden"));
    message.hide();
    TfrmPlan plan(services, &frmMain);
    save(plan, QStringLiteral("diagram"));
  }
}
