#include "platform/OutputModes.h"

#include <QProcess>

#include <xcb/xcb.h>

#include <memory>

#include <gtest/gtest.h>

using platform::OutputMode;

namespace {

// An X server of the test's own, its one screen split into the monitors `xrandr --setmonitor`
// is given, as a desk and a projector split it.
class SplitXServer {
public:
  explicit SplitXServer(const QList<QStringList>& monitors) {
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("3286x1080x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server_.waitForReadyRead(10000)) return;
    display_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine().trimmed());
    for (const QStringList& monitor : monitors) {
      QProcess xrandr;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(QStringLiteral("DISPLAY"), display_);
      xrandr.setProcessEnvironment(environment);
      xrandr.start(QStringLiteral("xrandr"), QStringList{QStringLiteral("--setmonitor")} + monitor);
      if (!xrandr.waitForFinished(10000) || xrandr.exitCode() != 0) display_.clear();
    }
  }
  ~SplitXServer() {
    server_.kill();
    server_.waitForFinished(5000);
  }
  QString display() const { return display_; }

private:
  QProcess server_;
  QString display_;
};

struct DisconnectX11 {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

} // namespace

// Each monitor reads in the server's pixels under its own name, whatever Qt's scale would round;
// a connection that failed reads none.
TEST(X11MonitorsTest, EachMonitorReadsItsNameAndPixels) {
  SplitXServer server(
      {{QStringLiteral("*desk"), QStringLiteral("1366/361x768/203+0+0"), QStringLiteral("screen")},
       {QStringLiteral("hall"), QStringLiteral("1920/508x1080/286+1366+0"), QStringLiteral("none")}});
  ASSERT_FALSE(server.display().isEmpty()) << "no X server with its monitors";
  const std::unique_ptr<xcb_connection_t, DisconnectX11> connection(
      xcb_connect(server.display().toLatin1().constData(), nullptr));
  const QList<OutputMode> expected{{QStringLiteral("desk"), {0, 0}, {1366, 768}},
                                   {QStringLiteral("hall"), {1366, 0}, {1920, 1080}}};
  EXPECT_EQ(platform::readX11Monitors(connection.get()), expected);

  const std::unique_ptr<xcb_connection_t, DisconnectX11> refused(xcb_connect(":65000", nullptr));
  EXPECT_TRUE(platform::readX11Monitors(refused.get()).isEmpty());
  EXPECT_TRUE(platform::readX11Monitors(nullptr).isEmpty());
}
