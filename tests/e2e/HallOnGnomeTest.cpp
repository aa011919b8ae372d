// The audience screen on GNOME: mutter with the hall output at scale 2, the program natively and
// through mutter's Xwayland. Multi-Screen leaves the screen full screen on the hall, by mutter's
// log, and the hall lit, by what the outputs show; numbers typed at the desk then are drawn; its
// Monitor menu, opened with a click with the pointer on the hall, moves it to the desk (natively
// minimised there), never over the draw screen, whose controls stay in sight and keep the keyboard.
#include "BoardCells.h"
#include "MutterSession.h"
#include "Processes.h"
#include "ScreenChange.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

namespace {

using GnomePlaced = MutterSession::Placed;

// Places on the 1366x768 desk, in the bare server's pixels, where the program's windows open
// (natively maximised, through Xwayland the main window as the program sizes it): an empty part of
// the main window, its draw link, the draw preparation's start, the 90-ball draw screen's
// Multi-Screen, its "Standing" and that menu's "Permanent - without Grid", then the number page's
// typed number field. The audience screen's menus are a number of its points from the hall's
// corner: natively at scale 2 a point is two pixels, through Xwayland one.
struct GnomePlaces {
  QPoint launchDraw, startPlaying, multiScreen, standing, withoutGrid, typedNumber;
  int hallScale;
};
constexpr QPoint kGnomeEmptyMain{800, 600};
constexpr GnomePlaces kGnomeNative{
    {1123, 377}, {906, 683}, {1202, 310}, {532, 693}, {636, 725}, {306, 732}, MutterSession::kHallScale},
    kGnomeXWayland{{1113, 381}, {1068, 645}, {1204, 317}, {535, 692}, {638, 724}, {309, 731}, 1};
// Natively under GNOME Shell, for a walk by hand (MutterSession::gnomeShell): its top bar takes the
// first 32 pixels of the primary output, the desk, or of the hall where the hall is on the left.
constexpr GnomePlaces kGnomeShellNative{
    {1124, 401}, {906, 716}, {1199, 330}, {538, 687}, {640, 719}, {311, 725}, MutterSession::kHallScale};
const GnomePlaces& gnomeNativePlaces() {
  return MutterSession::gnomeShell() ? kGnomeShellNative : kGnomeNative;
}
constexpr QPoint kGnomeDisplayMenu{78, 8}, kGnomeDrawNumber{336, 8}, kGnomeMonitorMenu{420, 8};
// Where the number page shows the number drawn.
const QRect kGnomeDeskNumber{300, 100, 766, 450};

// The hall lit differs this much (on 255) from mutter's empty background; a part left as it was
// differs by the pointer alone.
constexpr double kGnomeLitHall = 30.0, kGnomeUnchanged = 3.0;
// The number page's working controls: "Draw Number >>", the typed number, "Randow Draw [Autom]",
// "Randow Draw each", the seconds and "Cancel Randow Draw".
const QRect kGnomeDrawControls{110, 712, 820, 30};
// The number page's "Randow Draw each" label: greyed while a number is being shown.
const QRect kGnomeRandomDrawEachLabel{535, 719, 110, 13};
// Longer than the program takes to judge a full screen and leave it when not honoured.
constexpr unsigned long kGnomeStaysMs = 3000;

std::string describePlaced(const std::optional<GnomePlaced>& placed) {
  if (!placed) return "no window went full screen";
  const QRect& g = placed->geometry;
  return QStringLiteral("%1 %2x%3+%4+%5%6")
      .arg(placed->id)
      .arg(g.width())
      .arg(g.height())
      .arg(g.x())
      .arg(g.y())
      .arg(placed->fullScreen ? QStringLiteral(" full screen") : QString())
      .toStdString();
}

// Mutter logs a full-screen window on the scale-2 hall at the hall's size; at twice it the hall
// shows only the screen's top-left quarter.
bool fullScreenOnHall(const std::optional<GnomePlaced>& placed) {
  return placed && placed->fullScreen && placed->geometry == MutterSession::kHall;
}

// Its size once it leaves full screen is not always logged: whether it covers the draw screen is
// read from what the desk shows.
bool normalOnDesk(const std::optional<GnomePlaced>& placed) {
  return placed && !placed->fullScreen && MutterSession::kDesk.contains(placed->geometry);
}

// The audience screen once it left the hall: the window that was last full screen or, where it was
// made afresh for the desk (through Xwayland), the last large one that came after it.
std::optional<GnomePlaced> audienceOnDesk(const MutterSession& session) {
  std::optional<GnomePlaced> found = session.lastFullScreen();
  bool after = false;
  for (const GnomePlaced& placed : session.windows()) {
    if (found && placed.id == found->id)
      after = true;
    else if (after && placed.geometry.width() > MutterSession::kDesk.width() / 2)
      found = placed;
  }
  return found;
}

// Two processes that keep two of the test's cores busy while they live, as an organiser's laptop
// may be.
class GnomeBusyLoops {
public:
  GnomeBusyLoops() {
    for (std::unique_ptr<QProcess>& loop : loops_)
      loop = e2e::startProcess(QStringLiteral("sh"),
                               {QStringLiteral("-c"), QStringLiteral("while :; do :; done")},
                               QProcessEnvironment::systemEnvironment());
  }
  ~GnomeBusyLoops() {
    for (std::unique_ptr<QProcess>& loop : loops_)
      e2e::stopProcess(loop);
  }
  GnomeBusyLoops(const GnomeBusyLoops&) = delete;
  GnomeBusyLoops& operator=(const GnomeBusyLoops&) = delete;

private:
  std::unique_ptr<QProcess> loops_[2];
};

// A part of an open menu below its title, clear of the menu bar, which the pointer left on the
// title lights.
QRect gnomeUnderTitle(QPoint at) { return {at + QPoint(-20, 30), QSize(120, 30)}; }

// Natively a person reads an open menu before each key or click in it. Qt's Wayland client before
// 6.8.2 may crash the program when a window closes within a frame of its last paint (its frame
// thread and the closing window both free that frame's callback), which only a test's keys come
// fast enough to meet; a person's desktop runs the program through Xwayland there anyway.
void readMenu(const MutterSession& session, bool native) {
  if (native) session.waitUntilStill();
}

// Clicks a menu's title and waits for it to open. Natively mutter places the menu as a window;
// through Xwayland it is an X11 popup that mutter does not place: what shows under the title tells.
bool gnomeMenuOpens(const MutterSession& session, QPoint at, bool native) {
  const QList<GnomePlaced> before = session.windows();
  const QRect under = gnomeUnderTitle(at);
  const QImage closed = session.screenshot().copy(under);
  session.click(at);
  if (native) {
    if (!session.waitForNewWindow(before)) return false;
    readMenu(session, native);
    return true;
  }
  return XSession::waitUntil([&] { return session.screenshot().copy(under) != closed; });
}

// Opens the menu at `at`, closes it by `keys` (its first item by keys, as on the scale-2 hall its
// items are out of the pointer's reach, or Escape), and waits for it to close: keys typed before it
// closes go to it.
bool closeGnomeMenuByKeys(const MutterSession& session, QPoint at, bool native, const QStringList& keys) {
  const QList<GnomePlaced> before = session.windows();
  const QRect under = gnomeUnderTitle(at);
  const QImage closed = session.screenshot().copy(under);
  if (!gnomeMenuOpens(session, at, native)) return false;
  const QList<GnomePlaced> opened = session.windows();
  for (qsizetype i = 0; i < keys.size(); ++i) {
    if (i > 0) readMenu(session, native);
    session.key(keys.at(i));
  }
  if (native) return opened.size() > before.size() && session.waitUntilGone(opened.last().id);
  return XSession::waitUntil([&] { return session.screenshot().copy(under) == closed; });
}

// Clicks on the desk and waits, as a person does, until the window it opens shows and stands
// still: on a busy desk the program may make it a few seconds before it draws it, while the desk
// stands still showing the window it comes from.
void openFromDesk(const MutterSession& session, QPoint at) {
  const QList<GnomePlaced> before = session.windows();
  session.click(at);
  ASSERT_TRUE(session.waitForShownWindow(before))
      << "the click at " << at.x() << "," << at.y() << " showed no window\n"
      << session.log().toStdString();
  session.waitUntilDeskStill();
}

// The hall's output goes, as a projector unplugged, during the draw: the audience screen waits
// hidden, the draw screen's controls stay in sight and a number typed is drawn there. The output
// comes back, at scale 1: the audience screen fills it again, laid out for it, and the keyboard
// stays on the draw screen.
void hallGoesAndComesBack(const MutterSession& session, const GnomePlaces& at, const QImage& emptyHall,
                          const QString& shots) {
  const auto deskNumber = [&] { return session.screenshot().copy(kGnomeDeskNumber); };
  const auto drawControls = [&] { return session.screenshot().copy(kGnomeDrawControls); };
  const auto hall = [&] { return session.screenshot().copy(MutterSession::kHall); };
  const auto typedIsDrawn = [&](const QString& number, const QImage& pageBefore) {
    session.type(number);
    session.key(QStringLiteral("Return"));
    return XSession::waitUntil(
        [&] { return e2e::meanDifference(deskNumber(), pageBefore) > kGnomeUnchanged; });
  };
  ASSERT_TRUE(XSession::waitUntil([&] {
    return e2e::labelLit(session.screenshot(), kGnomeRandomDrawEachLabel);
  })) << "the draw controls did not light again after the last number";
  session.waitUntilDeskStill();
  const std::optional<GnomePlaced> audience = session.lastFullScreen();
  ASSERT_TRUE(audience) << "no audience screen on the hall";
  const QImage controlsShown = drawControls();
  const QImage pageShown = deskNumber();

  session.switchHall(false);
  EXPECT_TRUE(session.waitUntilGone(audience->id))
      << "the audience screen stays: " << describePlaced(audience) << "\n"
      << session.log().toStdString();
  QThread::msleep(kGnomeStaysMs);
  const double uncovered = e2e::meanDifference(drawControls(), controlsShown);
  EXPECT_LT(uncovered, kGnomeUnchanged) << "with the hall gone the draw controls are covered: " << uncovered;
  EXPECT_LT(e2e::meanDifference(deskNumber(), pageShown), kGnomeUnchanged)
      << "with the hall gone the number page is covered";
  session.keepScreenshot(shots + QStringLiteral("hall-gone.png"));
  session.click(at.typedNumber);
  EXPECT_TRUE(typedIsDrawn(QStringLiteral("12"), pageShown))
      << "the number typed with the hall gone was not drawn";
  ASSERT_TRUE(XSession::waitUntil([&] {
    return e2e::labelLit(session.screenshot(), kGnomeRandomDrawEachLabel);
  })) << "the draw controls did not light again after 12";
  const QImage pageWith12 = deskNumber();

  session.switchHall(true);
  EXPECT_TRUE(XSession::waitUntil([&] { return fullScreenOnHall(session.lastFullScreen()); }, 15000))
      << "the audience screen did not fill the hall again: " << describePlaced(session.lastFullScreen())
      << "\n"
      << session.log().toStdString();
  EXPECT_TRUE(
      XSession::waitUntil([&] { return e2e::meanDifference(hall(), emptyHall) > kGnomeLitHall; }, 15000))
      << "the hall stays dark once back";
  // Laid out for the hall's scale now, its whole board in sight.
  EXPECT_TRUE(XSession::waitUntil([&] {
    return !e2e::findCells(session.screenshot(), MutterSession::kHall, 90).isEmpty();
  })) << "the hall shows no whole board once back";
  session.waitUntilDeskStill();
  session.keepScreenshot(shots + QStringLiteral("hall-back.png"));
  EXPECT_TRUE(typedIsDrawn(QStringLiteral("34"), pageWith12))
      << "the keyboard left the draw screen once the hall came back";
}

} // namespace

class HallOnGnome : public ::testing::TestWithParam<MutterSession::Program> {};

TEST_P(HallOnGnome, AudienceScreenCoversTheHallAndMovesToTheDesk) {
  const bool native = GetParam() == MutterSession::Program::Native;
  const GnomePlaces& at = native ? gnomeNativePlaces() : kGnomeXWayland;
  const auto onHall = [&](QPoint point) { return MutterSession::kHall.topLeft() + point * at.hallScale; };
  MutterSession session(kGnomeEmptyMain, GetParam());
  ASSERT_TRUE(session.started()) << session.log().toStdString();
  ASSERT_TRUE(session.waitUntilProgramShows()) << session.log().toStdString();
  // Mutter hands the program its first button where the pointer stood when the window appeared,
  // wherever it has moved since: that first click goes where it does nothing.
  session.click(kGnomeEmptyMain);
  ASSERT_NO_FATAL_FAILURE(openFromDesk(session, at.launchDraw));
  ASSERT_NO_FATAL_FAILURE(openFromDesk(session, at.startPlaying));

  // Multi-Screen: full screen on the hall, lit, and it stays so.
  const auto hall = [&] { return session.screenshot().copy(MutterSession::kHall); };
  const QImage emptyHall = hall();
  session.click(at.multiScreen);
  EXPECT_TRUE(XSession::waitUntil([&] { return fullScreenOnHall(session.lastFullScreen()); }, 15000))
      << describePlaced(session.lastFullScreen()) << "\n"
      << session.log().toStdString();
  double lit = 0;
  EXPECT_TRUE(XSession::waitUntil(
      [&] { return (lit = e2e::meanDifference(hall(), emptyHall)) > kGnomeLitHall; }, 15000))
      << "the hall stays dark: " << lit;
  QThread::msleep(kGnomeStaysMs);
  EXPECT_TRUE(fullScreenOnHall(session.lastFullScreen()))
      << "the audience screen left the hall: " << describePlaced(session.lastFullScreen());
  EXPECT_GT(e2e::meanDifference(hall(), emptyHall), kGnomeLitHall) << "the hall went dark again";
  const QString shots = native ? QStringLiteral("gnome-native-") : QStringLiteral("gnome-xwayland-");
  session.keepScreenshot(shots + QStringLiteral("multi-screen.png"));
  std::cout << "Multi-Screen: " << describePlaced(session.lastFullScreen()) << ", the hall changed by " << lit
            << std::endl;

  // A number typed on the draw screen's number page and Enter draws it: the desk shows it. Then an
  // item of the hall's display menu (the display as it is), after which mutter keeps the keyboard
  // on the audience screen; the next number is typed straight away, and the hall's board shows
  // both; likewise after the menu is closed by Escape. Menu items on the scale-2 hall are taken by keys: the
  // menu opens as a small misplaced popup there.
  QList<QRect> hallBoard;
  ASSERT_TRUE(XSession::waitUntil([&] {
    hallBoard = e2e::findCells(session.screenshot(), MutterSession::kHall, 90);
    return !hallBoard.isEmpty();
  })) << "no board on the hall";
  ASSERT_TRUE(gnomeMenuOpens(session, at.standing, native)) << "\"Standing\" opened no menu";
  session.click(at.withoutGrid);
  session.waitUntilDeskStill();
  const auto deskNumber = [&] { return session.screenshot().copy(kGnomeDeskNumber); };
  const QImage noNumber = deskNumber();
  session.click(at.typedNumber);
  session.type(QStringLiteral("27"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] {
    return e2e::meanDifference(deskNumber(), noNumber) > kGnomeUnchanged;
  })) << "the desk shows no number";
  session.keepScreenshot(shots + QStringLiteral("typed.png"));
  const auto controlsLight = [&] {
    return XSession::waitUntil(
        [&] { return e2e::labelLit(session.screenshot(), kGnomeRandomDrawEachLabel); });
  };
  // A number typed while the last one is being shown goes nowhere: a person waits for the controls.
  ASSERT_TRUE(controlsLight()) << "the draw controls did not light again after 27";
  ASSERT_TRUE(closeGnomeMenuByKeys(session, onHall(kGnomeDisplayMenu), native, {"Down", "Return"}))
      << "the display menu did not close";
  session.type(QStringLiteral("45"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] { return e2e::drawnCells(session.screenshot(), hallBoard) == 2; }))
      << "the hall's board does not show the two numbers typed";
  session.keepScreenshot(shots + QStringLiteral("typed-after-menu.png"));
  ASSERT_TRUE(controlsLight()) << "the draw controls did not light again after 45";
  // The display menu closed by Escape, the pointer then resting on the hall's "Draw a number": the
  // next digits and Enter draw 62, not a random number.
  ASSERT_TRUE(closeGnomeMenuByKeys(session, onHall(kGnomeDisplayMenu), native, {"Escape"}))
      << "Escape left the display menu open";
  session.point(onHall(kGnomeDrawNumber));
  session.type(QStringLiteral("62"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] { return e2e::drawnCells(session.screenshot(), hallBoard) == 3; }))
      << "the number typed after Escape in the hall's menu was not drawn";
  EXPECT_TRUE(e2e::isDrawnColour(e2e::cellColour(session.screenshot(), hallBoard.value(61))))
      << "62 was not drawn after Escape in the hall's menu";

  // Through Xwayland only: mutter brings the output back at scale 1 (it takes scale 2 for 1366x768
  // only from its start), which the program there sees anyway, while natively the Monitor menu
  // below must open on the hall at 200 %.
  if (!native) {
    ASSERT_NO_FATAL_FAILURE(hallGoesAndComesBack(session, at, emptyHall, shots));
  }

  // Monitor > desk, the menu opened with a click and the pointer left on the hall; the item is
  // taken by keys. Natively mutter stacks the window where it likes, above the draw screen too:
  // it waits minimised, never shown, the machine as loaded as an organiser's laptop may be, and the
  // draw screen's controls and number show as they were 3 s and 10 s after. Through Xwayland it
  // stands below the draw screen, which comes back above once the window has stood still.
  const auto drawControls = [&] { return session.screenshot().copy(kGnomeDrawControls); };
  // The controls as they stand between numbers, not greyed while the last number is being shown.
  ASSERT_TRUE(controlsLight()) << "the draw controls did not light again after the last number";
  const QImage controls = drawControls();
  const QImage numberPage = deskNumber();
  const auto drawScreenUncovered = [&] {
    return e2e::meanDifference(drawControls(), controls) < kGnomeUnchanged &&
           e2e::meanDifference(deskNumber(), numberPage) < kGnomeUnchanged;
  };
  std::optional<GnomeBusyLoops> load;
  if (native) load.emplace();
  ASSERT_TRUE(gnomeMenuOpens(session, onHall(kGnomeMonitorMenu), native)) << "the Monitor menu did not open";
  session.keepScreenshot(shots + QStringLiteral("monitor-menu.png")); // each monitor in its own pixels
  session.key(QStringLiteral("Down"));
  readMenu(session, native);
  session.key(QStringLiteral("Return"));
  QElapsedTimer sinceChosen;
  sinceChosen.start();
  if (native) {
    for (const qint64 afterMs : {3000, 10000}) {
      QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, afterMs - sinceChosen.elapsed())));
      EXPECT_TRUE(drawScreenUncovered())
          << "the draw screen is covered " << afterMs << " ms after Monitor > desk";
      session.keepScreenshot(shots + QStringLiteral("on-desk-after-%1ms.png").arg(afterMs));
    }
    load.reset();
  }
  EXPECT_TRUE(XSession::waitUntil([&] { return normalOnDesk(audienceOnDesk(session)); }, 15000))
      << describePlaced(audienceOnDesk(session)) << "\n"
      << session.log().toStdString();
  const std::optional<GnomePlaced> moved = audienceOnDesk(session);
  if (native) {
    EXPECT_TRUE(moved && !session.shown(moved->id))
        << "mutter showed the audience screen on the desk: " << describePlaced(moved);
  } else {
    // Mutter gives the window the keyboard as it shows it; the program gives it back to the draw
    // screen and brings that above once the window has stood still, a few seconds on a busy desk.
    EXPECT_TRUE(moved &&
                XSession::waitUntil(
                    [&] { return session.shown(moved->id) && session.focused() != moved->id; }, 15000))
        << "the audience screen never showed on the desk, or kept the keyboard: " << describePlaced(moved)
        << ", the keyboard on " << session.focused().toStdString() << "\n"
        << session.log().toStdString();
    EXPECT_TRUE(XSession::waitUntil(drawScreenUncovered, 15000))
        << "the draw screen never came back above the audience screen";
    QThread::msleep(kGnomeStaysMs);
  }
  EXPECT_TRUE(normalOnDesk(audienceOnDesk(session)))
      << "the audience screen left the desk: " << describePlaced(audienceOnDesk(session));
  const double left = e2e::meanDifference(hall(), emptyHall);
  EXPECT_LT(left, kGnomeUnchanged) << "the hall still shows something";
  const double covered = e2e::meanDifference(drawControls(), controls);
  EXPECT_LT(covered, kGnomeUnchanged) << "the audience screen covers the draw controls: " << covered << "\n"
                                      << session.log().toStdString();
  const double page = e2e::meanDifference(deskNumber(), numberPage);
  EXPECT_LT(page, kGnomeUnchanged) << "the audience screen stands above the draw screen";
  session.keepScreenshot(shots + QStringLiteral("on-desk.png"));
  std::cout << "Monitor menu, the desk: " << describePlaced(audienceOnDesk(session))
            << ", the hall differs from empty by " << left << ", the draw controls by " << covered
            << ", the number page by " << page << std::endl;
  session.type(QStringLiteral("81"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] {
    return e2e::meanDifference(deskNumber(), numberPage) > kGnomeUnchanged;
  })) << "the number typed once the audience screen is on the desk was not drawn";
  session.keepScreenshot(shots + QStringLiteral("typed-on-desk.png"));
  EXPECT_TRUE(session.started()) << "the program ended";
}

INSTANTIATE_TEST_SUITE_P(Programs, HallOnGnome,
                         ::testing::Values(MutterSession::Program::Native, MutterSession::Program::XWayland),
                         [](const auto& info) {
                           return info.param == MutterSession::Program::Native ? std::string("Native")
                                                                               : std::string("XWayland");
                         });

namespace {

// Less than the draw preparation and Reprint (about 930x670 at the desk's scale), Card creation
// (about 650x550) and the draw screen's close question (about 310x160) take as they show; more
// than the pointer's hover over a link.
constexpr QSize kGnomePreparationShown{800, 600}, kGnomeCardCreationShown{560, 440},
    kGnomeQuestionShown{280, 140};
// The main window's Card creation and Reprint links, natively maximised on the desk, and under
// GNOME Shell, whose top bar then stands on the desk, the primary output.
struct GnomeCardLinks {
  QPoint createCards, reprint;
};
constexpr GnomeCardLinks kGnomeCardLinks{{651, 363}, {653, 385}},
    kGnomeShellCardLinks{{651, 387}, {653, 409}};

// The part of `area` where `now` differs from `before`, in the screen's pixels; empty when none.
QRect gnomeChangedPart(const QImage& before, const QImage& now, const QRect& area) {
  QRect changed;
  for (int y = area.top(); y <= area.bottom(); y += 2)
    for (int x = area.left(); x <= area.right(); x += 2)
      if (before.pixel(x, y) != now.pixel(x, y)) changed |= QRect(x, y, 2, 2);
  return changed;
}

// Opens a window with `open` and watches the screen from then until the window has shown (the desk
// changed across at least `shown`) and for two seconds more: no frame shows anything on the hall, and what
// shows on the desk never reaches its right or bottom edge, where the screen ends, as a window drawn at the
// hall's scale would. Mutter may put a new window in the desk's top-left corner: its left edge borders the
// hall (the hall's check), and mutter keeps a title bar below the screen's top. Mutter's log is no help here:
// it counts a window not yet placed as on the output at 0,0 (the hall) and logs its size at that scale.
void opensWholeOnDesk(const MutterSession& session, QSize shown, const std::function<void()>& open) {
  // Compared with a desk that stands still: a click that activates the main window just before has it
  // draw itself again whole, in its active colours.
  session.waitUntilDeskStill();
  const QImage before = session.screenshot();
  const QRect desk = session.desk();
  const QRect screenEdges = desk.adjusted(0, 0, -2, -2);
  bool shownOnHall = false;
  const auto showsWell = [&] {
    const QImage now = session.screenshot();
    const QRect onHall = gnomeChangedPart(before, now, session.belowTopBar(session.hall()));
    if (!shownOnHall) {
      EXPECT_TRUE(onHall.isEmpty()) << "the window shows on the hall: " << onHall.x() << "," << onHall.y()
                                    << " " << onHall.width() << "x" << onHall.height();
    }
    if (!onHall.isEmpty() && !std::exchange(shownOnHall, true))
      XSession::keepPicture(now, QStringLiteral("gnome-window-on-the-hall.png"));
    const QRect part = gnomeChangedPart(before, now, desk);
    EXPECT_TRUE(part.isEmpty() || screenEdges.contains(part))
        << "the window is cut by the screen's edges: " << part.x() << "," << part.y() << " " << part.width()
        << "x" << part.height();
    return part;
  };
  open();
  ASSERT_TRUE(XSession::waitUntil([&] {
    const QSize changed = showsWell().size();
    return changed.width() >= shown.width() && changed.height() >= shown.height();
  })) << "no window showed";
  QElapsedTimer watched;
  watched.start();
  while (watched.elapsed() < 2000)
    showsWell();
}

} // namespace

// The hall's output on the left of the desk at scale 2, mutter's first output: the draw
// preparation opens whole on the desk at its scale from its first frame, and so do the draw
// screen and its question, a box of fixed size.
TEST(HallLeftOnGnome, WindowsOpenWholeOnTheDesk) {
  MutterSession session(MutterSession::kHall.topLeft() + kGnomeEmptyMain, MutterSession::Program::Native,
                        MutterSession::HallSide::Left);
  const auto onDesk = [&](QPoint point) { return session.desk().topLeft() + point; };
  ASSERT_TRUE(session.started()) << session.log().toStdString();
  ASSERT_TRUE(session.waitUntilProgramShows()) << session.log().toStdString();
  ASSERT_TRUE(session.waitUntilDeskCovered()) << "the main window never filled the desk";
  session.click(onDesk(kGnomeEmptyMain));
  ASSERT_NO_FATAL_FAILURE(opensWholeOnDesk(session, kGnomePreparationShown,
                                           [&] { session.click(onDesk(kGnomeNative.launchDraw)); }));
  session.waitUntilDeskStill();
  session.keepScreenshot(QStringLiteral("gnome-hall-left-preparation.png"));
  // START PLAYING where it stands with the hall on the right: mutter places the draw preparation
  // alike on the desk, as it comes at the desk's size.
  ASSERT_NO_FATAL_FAILURE(openFromDesk(session, onDesk(kGnomeNative.startPlaying)));
  // Closing the draw screen asks first; Escape answers No.
  ASSERT_NO_FATAL_FAILURE(
      opensWholeOnDesk(session, kGnomeQuestionShown, [&] { session.key(QStringLiteral("alt+F4")); }));
  session.keepScreenshot(QStringLiteral("gnome-hall-left-question.png"));
  // Mutter took each window at the size it came: the question, which keeps its size, was not
  // held on the hall until the program could answer for a smaller one.
  const QStringList resized = session.resizedAsPlaced();
  EXPECT_TRUE(resized.isEmpty()) << "mutter resized as it placed: "
                                 << resized.join(QStringLiteral(", ")).toStdString();
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.started()) << "the program ended";
}

// The hall's output above the desk at scale 2, mutter's first output, at 0,0: Card creation,
// Reprint and the draw preparation, opened from the main window, open whole on the desk at its
// scale from their first frame and at their own size (mutter takes a new window at the hall's
// scale until it has placed it). Each is closed by Escape before the next opens.
TEST(HallAboveOnGnome, WindowsOpenWholeOnTheDesk) {
  MutterSession session(MutterSession::kDesk.translated(0, MutterSession::kDesk.height()).topLeft() +
                            kGnomeEmptyMain,
                        MutterSession::Program::Native, MutterSession::HallSide::Above);
  const auto onDesk = [&](QPoint point) { return session.desk().topLeft() + point; };
  ASSERT_TRUE(session.started()) << session.log().toStdString();
  ASSERT_TRUE(session.waitUntilProgramShows()) << session.log().toStdString();
  ASSERT_TRUE(session.waitUntilDeskCovered()) << "the main window never filled the desk";
  session.click(onDesk(kGnomeEmptyMain));
  struct Opened {
    const char* name;
    QPoint link;
    QSize shown;
  };
  const GnomeCardLinks& links = MutterSession::gnomeShell() ? kGnomeShellCardLinks : kGnomeCardLinks;
  for (const Opened& window :
       {Opened{"card-creation", links.createCards, kGnomeCardCreationShown},
        Opened{"reprint", links.reprint, kGnomePreparationShown},
        Opened{"draw-preparation", gnomeNativePlaces().launchDraw, kGnomePreparationShown}}) {
    SCOPED_TRACE(window.name);
    const QList<GnomePlaced> before = session.windows();
    ASSERT_NO_FATAL_FAILURE(
        opensWholeOnDesk(session, window.shown, [&] { session.click(onDesk(window.link)); }));
    session.waitUntilDeskStill();
    session.keepScreenshot(QStringLiteral("gnome-hall-above-%1.png").arg(QLatin1String(window.name)));
    const QList<GnomePlaced> opened = session.windows();
    session.key(QStringLiteral("Escape"));
    for (qsizetype i = before.size(); i < opened.size(); ++i)
      ASSERT_TRUE(session.waitUntilGone(opened.at(i).id)) << "Escape left " << window.name << " open";
    session.waitUntilDeskStill();
  }
  EXPECT_TRUE(session.started()) << "the program ended";
}

// Natively the hall's output goes at scale 2 and comes back at scale 1, as another projector: the
// audience screen fills it laid out for that scale, its whole board in sight.
TEST(HallBackOnGnome, AudienceScreenIsLaidOutForTheScaleItComesBackAt) {
  const GnomePlaces& at = gnomeNativePlaces();
  MutterSession session(kGnomeEmptyMain, MutterSession::Program::Native);
  ASSERT_TRUE(session.started()) << session.log().toStdString();
  ASSERT_TRUE(session.waitUntilProgramShows()) << session.log().toStdString();
  session.click(kGnomeEmptyMain);
  ASSERT_NO_FATAL_FAILURE(openFromDesk(session, at.launchDraw));
  ASSERT_NO_FATAL_FAILURE(openFromDesk(session, at.startPlaying));
  const auto hallBoard = [&] { return e2e::findCells(session.screenshot(), MutterSession::kHall, 90); };
  session.click(at.multiScreen);
  ASSERT_TRUE(XSession::waitUntil([&] { return !hallBoard().isEmpty(); }, 15000))
      << "no board on the hall\n"
      << session.log().toStdString();
  const std::optional<GnomePlaced> audience = session.lastFullScreen();
  ASSERT_TRUE(audience) << "no audience screen on the hall";

  session.switchHall(false);
  ASSERT_TRUE(session.waitUntilGone(audience->id)) << session.log().toStdString();
  session.switchHall(true);
  EXPECT_TRUE(XSession::waitUntil([&] { return fullScreenOnHall(session.lastFullScreen()); }, 15000))
      << describePlaced(session.lastFullScreen()) << "\n"
      << session.log().toStdString();
  session.waitUntilStill();
  session.keepScreenshot(QStringLiteral("gnome-hall-back-at-scale-1.png"));
  EXPECT_FALSE(hallBoard().isEmpty()) << "the hall shows no whole board once back at scale 1";
  EXPECT_TRUE(session.started()) << "the program ended";
}
