#include "app/AppWindowOpeners.h"
#include "app/QtTranslations.h"
#include "app/StartupInstances.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "platform/WindowSystemChoice.h"
#include "platform/windows/Application.h"
#include "shell/ExImpZip.h"
#include "shell/Initialisations.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ScreenFit.h"
#include "shell/windows/usplash.h"
#include "texts/Common.h"
#include "texts/Principal.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QVersionNumber>

#include <exception>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
  const QString windowSystem = platform::platformAtStart(platform::processDisplayEnvironment(),
                                                         QVersionNumber::fromString(qVersion()));
  if (!windowSystem.isEmpty()) qputenv("QT_QPA_PLATFORM", windowSystem.toLocal8Bit());
  platform::Application app(argc, argv);
  // The desktop finds the program's name and icon in the desktop entry of this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(PELLANDRA_APP_ID));
  // Every window carries that icon too: window managers and task bars read it from the window.
  QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/" PELLANDRA_APP_ID ".svg")));
  shell::windows::keepEveryWindowInsideItsScreen(app);
  InitialiseMsgLang();
  ShellServices services(QStringLiteral(PELLANDRA_LANGUAGE), QStringLiteral(PELLANDRA_EDITION),
                         platform::localAppDataFolder());
  setSettingsStoreLanguage(services.english());
  const bool english = services.english();
  const std::unique_ptr<QTranslator> qtTexts = installQtTranslations(services.Langue);
  // Nothing before this point writes: a second copy on the same data leaves them untouched.
  const DataRootStart dataRoot = openDataRoot(services, services);
  if (dataRoot.refused) return 1;
  shell::backup::removeUnfinishedBackups();

  auto splash = std::make_unique<Tsplashform>(services.VERSION_VYQ_ZWK);
  splash->show();
  AppWindowOpeners openers(services, nullptr);
  SystemDesktopLinks desktop;
  TfrmMain frmMain(services, openers, desktop, programInstallers(services));
  openers.setOwner(&frmMain);
  splash->LblNomAppli->setText(services.text(texts::ProgramTitle));
  splash->etape(15, stageOccupation(1, english), stageInfos(1, english));

  // One instance of every other window, created in the program's order; a failure shows
  // the error box and the program still opens.
  std::vector<std::unique_ptr<QWidget>> instances;
  try {
    for (const StartupInstance& window : startupInstances()) {
      instances.push_back(window.create(services, openers));
      // The progress window shows the progress of every long job.
      if (auto* progress = dynamic_cast<platform::Progress*>(instances.back().get()))
        platform::setProgress(progress);
      if (window.gauge)
        splash->etape(window.gauge, window.stage ? stageOccupation(window.stage, english) : QString(),
                      window.stage ? stageInfos(window.stage, english) : QString());
    }
  } catch (const std::exception& error) {
    platform::notices().errorBox(QString::fromLocal8Bit(error.what()));
  }
  splash->repaint();
  splash->close();
  QThread::msleep(200);
  splash.reset();

  frmMain.show();
  const int result = app.exec();
  platform::setProgress(nullptr);
  return result;
}
