// The program as cmake --install puts it, in a prefix of its own: started through the command
// in bin/, it finds what it reads at run time where it was installed, its main window carries the
// icon the desktop entry installs, and its draw shows a ball.
#include "EveningSteps.h"
#include "Processes.h"
#include "XSession.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdlib>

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

// The largest picture of a window's icon as the window manager reads it (_NET_WM_ICON: width,
// height, then ARGB pixels, for each size); a null image when the window has none.
QImage windowIcon(const XSession& session, qulonglong window) {
  const QByteArray answer = session.run(
      QStringLiteral("xprop"),
      {QStringLiteral("-id"), QString::number(window), QStringLiteral("-notype"), QStringLiteral("-f"),
       QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"), QStringLiteral("_NET_WM_ICON")});
  const qsizetype equals = answer.indexOf('=');
  if (equals < 0) return {};
  QList<quint32> values;
  for (const QByteArray& value : answer.mid(equals + 1).split(','))
    values.append(value.trimmed().toUInt());
  QImage largest;
  for (qsizetype at = 0; at + 2 <= values.size();) {
    const int width = int(values[at]), height = int(values[at + 1]);
    at += 2;
    if (width <= 0 || height <= 0 || at + qsizetype(width) * height > values.size()) break;
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        picture.setPixel(x, y, values[at++]);
    if (picture.width() > largest.width()) largest = picture;
  }
  return largest;
}

// Whether two pictures of one size agree, channel by channel, within a rendering's rounding.
bool samePicture(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      if (std::abs(p.red() - q.red()) > 8 || std::abs(p.green() - q.green()) > 8 ||
          std::abs(p.blue() - q.blue()) > 8 || std::abs(p.alpha() - q.alpha()) > 8)
        return false;
    }
  return true;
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
  QFile entry(prefix.path() + QStringLiteral("/share/applications/org.pellandra.Pellandra.desktop"));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << "no menu entry";
  EXPECT_TRUE(entry.readAll().contains("\nExec=\"" + QFile::encodeName(program) + "\"\n"))
      << "the menu entry does not start the installed command";

  XSession session(XSession::Contents::Desk, program);
  ASSERT_TRUE(session.started());
  const qulonglong main = waitForMainWindow(session);
  ASSERT_TRUE(main);
  const QImage icon = windowIcon(session, main);
  ASSERT_FALSE(icon.isNull()) << "the main window has no icon";
  QImageReader installed(prefix.path() +
                         QStringLiteral("/share/icons/hicolor/scalable/apps/org.pellandra.Pellandra.svg"));
  installed.setScaledSize(icon.size());
  EXPECT_TRUE(samePicture(icon, installed.read().convertToFormat(QImage::Format_ARGB32)))
      << "the main window's icon is not the program's";
  ASSERT_TRUE(openDrawPreparation(session, false));
  const QList<qulonglong> before = session.windows();
  session.click(kInstalledStartPlaying);
  ASSERT_TRUE(session.waitForNewWindow(before)) << "no draw screen";
  session.click(kInstalledDrawNumber);
  EXPECT_TRUE(XSession::waitUntil([&] { return showsABall(session.screenshot().copy(kInstalledBall)); }))
      << "the draw shows no ball";
  session.keepScreenshot(QStringLiteral("installed-program-ball.png"));
}
