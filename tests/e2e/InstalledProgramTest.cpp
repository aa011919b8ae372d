// The program as cmake --install puts it, in a prefix of its own: started through the command
// in bin/, it finds what it reads at run time where it was installed, and its draw shows a ball.
#include "EveningSteps.h"
#include "Processes.h"
#include "XSession.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

constexpr QPoint kInstalledStartPlaying{1056, 647}; // of the draw preparation
constexpr QPoint kInstalledDrawNumber{112, 731};    // of the 90-ball draw screen
// Where the 90-ball draw screen, maximised on the desk, shows the ball drawn on its dark ground.
constexpr QRect kInstalledBall{240, 80, 340, 340};

// The ball's white disc and lit body; the ground alone has none.
bool showsABall(const QImage& area) {
  int light = 0;
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x)
      light += QColor(area.pixel(x, y)).value() > 150 ? 1 : 0;
  return light > area.width() * area.height() / 8;
}

} // namespace

TEST(InstalledProgram, StartsFromItsPrefixAndDrawsABall) {
  QTemporaryDir prefix;
  QProcess install;
  install.start(QStringLiteral(PELLANDRA_CMAKE),
                {QStringLiteral("--install"), QStringLiteral(PELLANDRA_BUILD_DIR), QStringLiteral("--prefix"),
                 prefix.path()});
  ASSERT_TRUE(install.waitForFinished(patient(60000)) && install.exitCode() == 0)
      << install.readAllStandardError().toStdString();
  const QString program = prefix.path() + QStringLiteral("/bin/pellandra");
  ASSERT_TRUE(QFileInfo(program).isSymLink()) << "no command in bin/";

  XSession session(XSession::Contents::Desk, program);
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  ASSERT_TRUE(openDrawPreparation(session, false));
  const QList<qulonglong> before = session.windows();
  session.click(kInstalledStartPlaying);
  ASSERT_TRUE(session.waitForNewWindow(before)) << "no draw screen";
  session.click(kInstalledDrawNumber);
  EXPECT_TRUE(XSession::waitUntil([&] { return showsABall(session.screenshot().copy(kInstalledBall)); }))
      << "the draw shows no ball";
  session.keepScreenshot(QStringLiteral("installed-program-ball.png"));
}
