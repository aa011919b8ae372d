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
#include "platform/Paths.h"
#include "platform/windows/Application.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ScreenFit.h"
#include "shots/Shots.h"
#include "support/RecordingNotices.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

void WindowShots::save(QWidget& window, const QString& name) const {
  window.show();
  QApplication::processEvents();
  const QString path = folder + u'/' + name + QStringLiteral(".png");
  if (!window.grab().save(path)) QTextStream(stderr) << "could not write " << path << '\n';
}

void WindowShots::chooseGame(const QString& name) const {
  EcrireValeurReg(
      QStringLiteral("ClicLB"),
      QString::number(platform::listFiles(services.gamesFolder(), QStringLiteral(".dat")).indexOf(name)));
}

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  shell::windows::keepEveryWindowInsideItsScreen(app);
  if (argc < 2) {
    QTextStream(stderr) << "usage: window_shots <folder>|--two-screens [Eng|Frc]\n";
    return 2;
  }
  const QString langue = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("Eng");
  RecordingNotices notices;
  InitialiseMsgLang();
  ShellServices services(langue, QStringLiteral("ZWK"), platform::localAppDataFolder());
  if (QString::fromLocal8Bit(argv[1]) == QStringLiteral("--two-screens")) return showTwoScreens(services);
  const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(folder + QStringLiteral("/models"));
  AppWindowOpeners openers(services, nullptr);
  SystemDesktopLinks desktop;
  TfrmMain frmMain(services, openers, desktop, programInstallers(services));
  openers.setOwner(&frmMain);
  WindowShots shots(services, notices, openers, frmMain, folder);

  // In this order: later groups find the games, settings and files earlier ones left.
  shots.shootMainWindowPages();
  shots.shootDrawPreparation();
  shots.shootDrawScreen();
  shots.shootResultLists();
  shots.shootBackupWindows();
  shots.shootAutomationAndPatterns();
  shots.shootBingoEvening();
  shots.shootSampleCards();
  shots.shootCardEdition();
  shots.shootModelPreviews();
  shots.shootBarCodesAndStyles();
  shots.shootPosters();
  shots.shootRaffle();
  shots.shootSalesWindows();
  shots.shootModelEditor();
  shots.shootGuideThemesAndSmallWindows();

  for (const QString& text : notices.texts())
    QTextStream(stdout) << "message: " << text << '\n';
  return 0;
}
