// The hall's monitor left of the desk or above it, the desk the primary monitor: the windows the
// organiser opens at the desk open whole on it, whatever monitor lies at the desktop's corner, and
// the audience screen still fills the hall.
#include "EveningSteps.h"
#include "XSession.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

std::string describeFrame(const XSession& session, qulonglong window) {
  const QRect frame = session.frame(window);
  return QStringLiteral("\"%1\" %2x%3+%4+%5")
      .arg(session.name(window))
      .arg(frame.width())
      .arg(frame.height())
      .arg(frame.x())
      .arg(frame.y())
      .toStdString();
}

} // namespace

class MonitorOrder : public ::testing::TestWithParam<XSession::HallSide> {};

TEST_P(MonitorOrder, WindowsOpenWholeOnTheDesk) {
  XSession session(XSession::Contents::Desk, QStringLiteral(PELLANDRA_PROGRAM), {}, GetParam());
  ASSERT_TRUE(session.started());
  const QPoint desk = session.desk().topLeft();
  // The frame as the window manager tells it once it stands still, whole on the desk.
  const auto wholeOnDesk = [&](qulonglong window) {
    return XSession::waitUntil([&] { return session.desk().contains(session.frame(window)); }, 5000);
  };
  const qulonglong main = waitForMainWindow(session);
  ASSERT_TRUE(main);
  EXPECT_TRUE(wholeOnDesk(main)) << describeFrame(session, main);

  session.click(desk + desk::kLaunchDrawLink);
  const qulonglong preparation = session.waitForWindow(QStringLiteral("Game Options"));
  ASSERT_TRUE(preparation);
  EXPECT_TRUE(wholeOnDesk(preparation)) << describeFrame(session, preparation);
  session.keepScreenshot(QStringLiteral("monitor-order-preparation.png"));

  QList<qulonglong> before = session.windows();
  session.click(desk + kLotoStartPlaying);
  const qulonglong drawScreen = session.waitForNewWindow(before);
  ASSERT_TRUE(drawScreen);
  EXPECT_TRUE(wholeOnDesk(drawScreen)) << describeFrame(session, drawScreen);

  // Closing the draw screen asks first; Escape answers No and the draw goes on.
  before = session.windows();
  session.activate(drawScreen);
  session.key(QStringLiteral("alt+F4"));
  const qulonglong question = session.waitForNewWindow(before);
  ASSERT_TRUE(question) << "closing the draw screen asked nothing";
  EXPECT_TRUE(wholeOnDesk(question)) << describeFrame(session, question);
  session.keepScreenshot(QStringLiteral("monitor-order-question.png"));
  session.activate(question);
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitUntilGone(question));
  EXPECT_TRUE(session.exists(drawScreen)) << "No closed the draw screen";

  // Multi-Screen: the audience screen fills the hall.
  before = session.windows();
  session.click(desk + kLotoMultiScreen);
  const qulonglong audience = session.waitForNewWindow(before);
  ASSERT_TRUE(audience);
  EXPECT_TRUE(XSession::waitUntil([&] { return session.geometry(audience) == session.hall(); }))
      << describeFrame(session, audience);
}

INSTANTIATE_TEST_SUITE_P(HallSides, MonitorOrder,
                         ::testing::Values(XSession::HallSide::Left, XSession::HallSide::Above),
                         [](const auto& info) {
                           return info.param == XSession::HallSide::Left ? std::string("HallLeft")
                                                                         : std::string("HallAbove");
                         });
