// The audience screen on a Wayland desktop, natively and through Xwayland: it covers the hall
// output, a 4K-like one at scale 2, whatever the desk; its Help box shows over it and closes, a
// number drawn from it shows with no sound device and no box, and its Monitor menu moves it. Driven only
// through the compositor's seat, checked by weston's own report of where each surface stands and by what the
// outputs show.
#include "ScreenChange.h"
#include "WaylandSession.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace {

using Platform = WaylandSession::Platform;
using View = WaylandSession::View;

// Places inside the windows, from the top-left corner of their contents.
constexpr QPoint kLaunchDrawLink{1114, 345};     // of the main window
constexpr QPoint kWaylandStartPlaying{854, 604}; // of the draw preparation
constexpr QPoint kWaylandMultiScreen{1200, 268}; // of the 90-ball draw screen
// The audience screen's menu bar; its Monitor menu has an item per output, the desk first.
constexpr QPoint kDrawItem{335, 8}, kMonitorMenu{420, 8}, kHelpItem{470, 8};
// On the 1024x600 output: the main window's draw link, cut by its right edge, and the draw
// preparation's START PLAYING.
constexpr QPoint kSmallLaunchDrawLink{875, 333}, kSmallStartPlaying{855, 476};

// A dark hall reads 0: the desktop behind the outputs is black. A loaded machine has shown the
// board 11 s after Multi-Screen.
constexpr double kLitHall = 12.0;
constexpr int kLitWithinMs = 15000;

// The hall's middle, where a box of the audience screen's own shows: the grey box over the white
// ball changes it by about 60 on 255; the hall's own repaints by less than 1.
const QRect kHallMiddle{WaylandSession::kHall.center() - QPoint(150, 75), QSize(300, 150)};
constexpr double kBoxInSight = 20.0, kBoxGone = 5.0;
// The white of the ball, where a number drawn shows.
const QRect kHallBall{WaylandSession::kHall.topLeft() + QPoint(125, 185), QSize(120, 80)};

double meanBrightness(const QImage& picture) {
  if (picture.isNull()) return 0;
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  double sum = 0;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* line = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x)
      sum += line[x];
  }
  return sum / (double(grey.width()) * grey.height());
}

std::string describe(const View& view) {
  const QRect& g = view.geometry;
  return QStringLiteral("%1x%2+%3+%4 on %5")
      .arg(g.width())
      .arg(g.height())
      .arg(g.x())
      .arg(g.y())
      .arg(view.outputs.join(QLatin1Char(',')))
      .toStdString();
}

// Where a window's contents begin: under the title bar that Qt draws itself on Wayland, or
// that weston draws around an X11 window.
QPoint contents(Platform platform, const View& window) {
  return window.geometry.topLeft() + (platform == Platform::Native ? QPoint(3, 30) : QPoint(38, 59));
}

bool coversAnOutput(const View& view) {
  return view.geometry == WaylandSession::kHall || view.geometry == WaylandSession::kDesk;
}

// What shows of a window: weston's frame around an X11 window casts a shadow beyond it.
QRect visible(Platform platform, const View& window) {
  constexpr int kShadow = 33;
  return platform == Platform::XWayland && !coversAnOutput(window)
             ? window.geometry.adjusted(kShadow, kShadow, -kShadow, -kShadow)
             : window.geometry;
}

std::optional<View> surface(const WaylandSession& session, int id) {
  for (const View& view : session.windows())
    if (view.surface == id) return view;
  return std::nullopt;
}

// The audience screen: the program's window that is none of `others`. Qt may give it a new
// surface when it moves to another output.
std::optional<View> audienceScreen(const WaylandSession& session, const QList<View>& others) {
  for (const View& view : session.windows())
    if (std::none_of(others.begin(), others.end(),
                     [&](const View& other) { return other.surface == view.surface; }))
      return view;
  return std::nullopt;
}

// The audience screen, waited for until it stands on `output` alone: covering it exactly when
// `fullScreen`; as it last stood otherwise. A window that is not to cover its output may pass
// through full screen on its way there: it stands so for longer than that step takes.
View waitUntilOn(const WaylandSession& session, const QList<View>& others, const QString& output,
                 bool fullScreen) {
  constexpr int kStandsMs = 3000;
  const QRect area = output == QLatin1String("hall") ? WaylandSession::kHall : WaylandSession::kDesk;
  View last;
  QElapsedTimer standing;
  XSession::waitUntil(
      [&] {
        if (const auto view = audienceScreen(session, others)) last = *view;
        const bool there =
            last.outputs == QStringList{output} &&
            (fullScreen ? last.geometry == area : area.contains(last.geometry) && last.geometry != area);
        if (!there)
          standing.invalidate();
        else if (!standing.isValid())
          standing.start();
        return there && (fullScreen || standing.elapsed() >= kStandsMs);
      },
      15000);
  return last;
}

// Whether no window of the program but `others` shows, waited for, and then for `ms` on end.
bool outOfSightFor(const WaylandSession& session, const QList<View>& others, int ms) {
  QElapsedTimer outOfSight;
  return XSession::waitUntil(
      [&] {
        if (audienceScreen(session, others))
          outOfSight.invalidate();
        else if (!outOfSight.isValid())
          outOfSight.start();
        return outOfSight.isValid() && outOfSight.elapsed() >= ms;
      },
      15000);
}

struct Lit {
  double brightness = 0;
  qint64 afterMs = 0;
};

Lit waitForLitHall(const WaylandSession& session) {
  QElapsedTimer clock;
  clock.start();
  Lit lit;
  XSession::waitUntil(
      [&] {
        lit.brightness =
            meanBrightness(session.screenshot().copy(WaylandSession::onScreen(WaylandSession::kHall)));
        return lit.brightness > kLitHall;
      },
      kLitWithinMs);
  lit.afterMs = clock.elapsed();
  return lit;
}

// Where its menu bar begins: at the corner when it covers an output, under its title bar otherwise.
QPoint menuBar(Platform platform, const View& audience) {
  const bool fullScreen =
      audience.geometry == WaylandSession::kHall || audience.geometry == WaylandSession::kDesk;
  return fullScreen ? audience.geometry.topLeft() : contents(platform, audience);
}

// By keys once the menu is open, the pointer on the desk: it leaves first, as the menu may open
// under it with an item already lit. The open menu is kept as `shot` when one is named.
void chooseMonitor(const WaylandSession& session, Platform platform, const View& audience, int item,
                   const QString& shot = {}) {
  const QPoint title = menuBar(platform, audience) + kMonitorMenu;
  const QRect underTitle = WaylandSession::onScreen({title + QPoint(-10, 15), QSize(100, 20)});
  const QImage closed = session.screenshot().copy(underTitle);
  session.click(title);
  // Natively a person reads the open menu before each key. Qt's Wayland client before 6.8.2 may
  // crash the program when a window closes within a frame of its last paint (its frame thread and
  // the closing window both free that frame's callback), which only a test's keys come fast
  // enough to meet. Through Xwayland weston shows the menu nowhere, and the keys go at once.
  const bool native = platform == Platform::Native;
  if (native) XSession::waitUntil([&] { return session.screenshot().copy(underTitle) != closed; }, 5000);
  if (!shot.isEmpty()) session.keepScreenshot(shot);
  session.movePointer(WaylandSession::kDesk.center());
  QStringList keys(item + 1, QStringLiteral("Down"));
  keys << QStringLiteral("Return");
  for (const QString& key : keys) {
    if (native) session.waitUntilStill();
    session.key(key);
  }
}

class HallOnWayland : public ::testing::TestWithParam<Platform> {};

} // namespace

TEST_P(HallOnWayland, AudienceScreenCoversTheHallMovesAndOpensItsHelp) {
  WaylandSession session(GetParam());
  const QString shots =
      GetParam() == Platform::Native ? QStringLiteral("wayland-") : QStringLiteral("xwayland-");
  ASSERT_TRUE(session.started()) << session.log().toStdString();
  const auto shown =
      session.waitForWindow([](const View& view) { return view.geometry.width() > 1000; }, 60000);
  ASSERT_TRUE(shown) << session.log().toStdString();
  const View main = session.settled(*shown);
  EXPECT_TRUE(WaylandSession::kDesk.contains(visible(GetParam(), main)))
      << "the main window reaches beyond the desk: " << describe(main);

  // The sample 90-ball game's draw, opened from the desk.
  QList<View> before = session.windows();
  session.click(contents(GetParam(), main) + kLaunchDrawLink);
  const auto preparation = session.waitForNewWindow(before);
  ASSERT_TRUE(preparation) << "the main window stood at " << describe(main);
  before = session.windows();
  session.click(contents(GetParam(), session.settled(*preparation)) + kWaylandStartPlaying);
  const auto drawScreen = session.waitForNewWindow(before);
  ASSERT_TRUE(drawScreen);

  // Multi-Screen: full screen on the hall, lit before any number is drawn.
  before = session.windows();
  session.click(contents(GetParam(), session.settled(*drawScreen)) + kWaylandMultiScreen);
  ASSERT_TRUE(session.waitForNewWindow(before)) << "Multi-Screen opened no window";
  View audience = waitUntilOn(session, before, QStringLiteral("hall"), true);
  EXPECT_EQ(audience.geometry, WaylandSession::kHall) << describe(audience);
  EXPECT_EQ(audience.outputs, QStringList{QStringLiteral("hall")}) << describe(audience);
  const Lit lit = waitForLitHall(session);
  EXPECT_GT(lit.brightness, kLitHall) << "the hall stays dark";
  session.keepScreenshot(shots + QStringLiteral("multi-screen.png"));
  std::cout << "Multi-Screen: audience screen " << describe(audience) << ", hall's mean brightness "
            << lit.brightness << " after " << lit.afterMs << " ms" << std::endl;

  ASSERT_TRUE(session.started()) << session.log().toStdString();

  // Its Help box shows over it, and Escape closes it. Nothing may stand above a full-screen window
  // here, not even its own box: unless the box is drawn inside it, the hall does not change.
  const auto hallMiddle = [&] { return session.screenshot().copy(WaylandSession::onScreen(kHallMiddle)); };
  const QImage withoutBox = hallMiddle();
  session.click(menuBar(GetParam(), audience) + kHelpItem);
  double change = 0;
  XSession::waitUntil([&] { return (change = e2e::meanDifference(hallMiddle(), withoutBox)) > kBoxInSight; });
  EXPECT_GT(change, kBoxInSight) << "the Help box is not in sight on the hall";
  session.keepScreenshot(shots + QStringLiteral("help.png"));
  std::cout << "Help box: the hall's middle changed by " << change << std::endl;
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(XSession::waitUntil([&] { return e2e::meanDifference(hallMiddle(), withoutBox) < kBoxGone; }))
      << "Escape did not close the Help box";

  // A number drawn from the hall on a machine with no sound device: it shows, and no box opens.
  const QList<View> beforeDraw = session.windows();
  const auto ball = [&] { return session.screenshot().copy(WaylandSession::onScreen(kHallBall)); };
  const QImage emptyBall = ball();
  session.click(menuBar(GetParam(), audience) + kDrawItem);
  EXPECT_TRUE(XSession::waitUntil([&] { return e2e::meanDifference(ball(), emptyBall) > kBoxInSight; }))
      << "the number drawn does not show on the hall";
  EXPECT_FALSE(session.newWindowWithin(beforeDraw, 3000)) << "a box opened on drawing a number";

  // Its Monitor menu moves it to the desk and back full screen to the hall. Through Xwayland it
  // stands beside the draw screen rather than over it, and its menu takes it back. Natively weston
  // stacks it where it likes: it waits minimised, out of sight, and Multi-Screen puts it back. By
  // keys with the pointer on the desk: chosen with the pointer on the hall, weston puts it back on
  // the hall once it leaves full screen on the desk.
  // Natively the open menu is kept for a person to read; through Xwayland weston shows it nowhere.
  const bool native = GetParam() == Platform::Native;
  chooseMonitor(session, GetParam(), audience, 0,
                native ? shots + QStringLiteral("monitor-menu.png") : QString());
  if (native) {
    EXPECT_TRUE(outOfSightFor(session, before, 3000))
        << "the audience screen shows on the desk: "
        << describe(audienceScreen(session, before).value_or(View{}));
    session.keepScreenshot(shots + QStringLiteral("on-desk.png"));
    session.click(contents(GetParam(), session.settled(*drawScreen)) + kWaylandMultiScreen);
  } else {
    audience = waitUntilOn(session, before, QStringLiteral("desk"), false);
    EXPECT_EQ(audience.outputs, QStringList{QStringLiteral("desk")})
        << "moved to the desk: " << describe(audience);
    EXPECT_TRUE(WaylandSession::kDesk.contains(audience.geometry)) << describe(audience);
    EXPECT_NE(audience.geometry, WaylandSession::kDesk) << "full screen over the draw screen";
    session.keepScreenshot(shots + QStringLiteral("on-desk.png"));
    std::cout << "Monitor menu, the desk: audience screen " << describe(audience) << std::endl;
    chooseMonitor(session, GetParam(), audience, 1);
  }
  audience = waitUntilOn(session, before, QStringLiteral("hall"), true);
  EXPECT_EQ(audience.geometry, WaylandSession::kHall) << "moved back to the hall: " << describe(audience);
  EXPECT_EQ(audience.outputs, QStringList{QStringLiteral("hall")}) << describe(audience);
  const Lit litAgain = waitForLitHall(session);
  EXPECT_GT(litAgain.brightness, kLitHall) << "the hall stays dark once the audience screen is back";
  std::cout << "Monitor menu, back to the hall: audience screen " << describe(audience)
            << ", hall's mean brightness " << litAgain.brightness << std::endl;
  // Still there, and still the compositor's client: a protocol error costs the program its windows.
  EXPECT_TRUE(session.started() && surface(session, main.surface))
      << "the program lost its windows: " << session.log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Platforms, HallOnWayland, ::testing::Values(Platform::Native, Platform::XWayland),
                         [](const auto& info) {
                           return info.param == Platform::Native ? std::string("Native")
                                                                 : std::string("XWayland");
                         });

// A netbook's Wayland session, one 1024x600 output beside weston's panel and no Xwayland: the
// program starts, and its main window and a draw screen open whole on the output. A maximised
// window asking for more than the room the panel leaves broke the protocol: the program ended.
TEST(SmallWaylandDesk, MainWindowAndDrawScreenOpen) {
  WaylandSession session(Platform::Native, WaylandSession::Outputs::SmallDeskAlone);
  ASSERT_TRUE(session.started()) << session.log().toStdString();
  const auto shown =
      session.waitForWindow([](const View& view) { return view.geometry.width() > 900; }, 60000);
  ASSERT_TRUE(shown) << session.log().toStdString();
  const View main = session.settled(*shown);
  session.keepScreenshot(QStringLiteral("small-wayland-main.png"));
  EXPECT_TRUE(WaylandSession::kSmallDesk.contains(main.geometry)) << describe(main);

  QList<View> before = session.windows();
  session.click(contents(Platform::Native, main) + kSmallLaunchDrawLink);
  const auto preparation = session.waitForNewWindow(before);
  ASSERT_TRUE(preparation) << "the main window stood at " << describe(main);
  const View prepared = session.settled(*preparation);
  EXPECT_TRUE(WaylandSession::kSmallDesk.contains(prepared.geometry)) << describe(prepared);
  before = session.windows();
  session.click(contents(Platform::Native, prepared) + kSmallStartPlaying);
  const auto drawScreen = session.waitForNewWindow(before);
  ASSERT_TRUE(drawScreen) << "the draw preparation stood at " << describe(prepared);
  const View drawn = session.settled(*drawScreen);
  session.keepScreenshot(QStringLiteral("small-wayland-draw-screen.png"));
  EXPECT_TRUE(WaylandSession::kSmallDesk.contains(drawn.geometry)) << describe(drawn);
  EXPECT_TRUE(session.started() && surface(session, drawn.surface))
      << "the program lost its windows: " << session.log().toStdString();
}
