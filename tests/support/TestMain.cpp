// Every test program runs inside a QApplication on the offscreen platform, with
// its own data and settings folders, so no test touches a real user's files.
#include "platform/Pictures.h"
#include "platform/windows/Application.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#if defined(QT_NO_DEBUG) && !defined(QT_FORCE_ASSERTS)
#error "Tests are built with Qt's assertions: Q_ASSERT must stay active"
#endif

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
  // The folders exist, as on a real desktop (the trash, for one, needs its data folder).
  QDir().mkpath(home.path() + "/data");
  QDir().mkpath(home.path() + "/config");
  platform::Application app(argc, argv);
  platform::setPictureHelper({QStringLiteral(PELLANDRA_PICTURE_HELPER), 2});
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
