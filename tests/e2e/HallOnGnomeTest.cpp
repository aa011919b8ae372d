// The audience screen on GNOME: mutter with the hall output at scale 2, the program natively.
// Multi-Screen leaves the screen full screen on the hall, by mutter's log, and the hall lit, by
// what the outputs show; its Monitor menu, opened with a click with the pointer on the hall,
// moves it to the desk.
#include "BoardCells.h"
#include "MutterSession.h"

#include <gtest/gtest.h>

#include <QThread>

#include <cstdlib>
#include <iostream>

namespace {

using GnomePlaced = MutterSession::Placed;

// Places on the 1366x768 desk, in the bare server's pixels, where the program's windows open
// maximised: an empty part of the main window, its draw link, the draw preparation's start, the
// 90-ball draw screen's Multi-Screen.
constexpr QPoint kGnomeEmptyMain{800, 600}, kGnomeLaunchDraw{1123, 377}, kGnomeStartPlaying{906, 683},
    kGnomeMultiScreen{1202, 310};
// On the draw screen, "Standing" and its "Permanent - without Grid", then the number page's typed
// number field and the part where it shows the number drawn.
constexpr QPoint kGnomeStanding{532, 693}, kGnomeWithoutGrid{636, 725}, kGnomeTypedNumber{306, 732};
const QRect kGnomeDeskNumber{300, 100, 766, 450};
// The audience screen's display and Monitor menus, full screen on the hall at scale 2.
constexpr QPoint kGnomeDisplayMenu{MutterSession::kHall.left() + 78 * MutterSession::kHallScale,
                                   8 * MutterSession::kHallScale},
    kGnomeMonitorMenu{MutterSession::kHall.left() + 420 * MutterSession::kHallScale,
                      8 * MutterSession::kHallScale};

// The hall lit differs this much (on 255) from mutter's empty background; a part left as it was
// differs by the pointer alone.
constexpr double kGnomeLitHall = 30.0, kGnomeUnchanged = 3.0;
// The desk's bottom-right corner, where the maximised draw screen shows its last buttons; a window
// of four fifths of the desk leaves it in sight wherever mutter puts it.
const QRect kGnomeDeskCorner{1240, 700, 126, 68};
// Longer than the program takes to judge a full screen and leave it when not honoured.
constexpr unsigned long kGnomeStaysMs = 3000;

double gnomeDifference(const QImage& one, const QImage& other) {
  if (one.isNull() || one.size() != other.size()) return 255;
  const QImage a = one.convertToFormat(QImage::Format_Grayscale8);
  const QImage b = other.convertToFormat(QImage::Format_Grayscale8);
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      sum += std::abs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x]));
  return sum / (double(a.width()) * a.height());
}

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

// Mutter logs a full-screen window on the scale-2 hall at the hall's size or at twice it.
bool fullScreenOnHall(const std::optional<GnomePlaced>& placed) {
  return placed && placed->fullScreen && placed->geometry.topLeft() == MutterSession::kHall.topLeft() &&
         placed->geometry.contains(MutterSession::kHall);
}

// Its size once it leaves full screen is not always logged: whether it covers the draw screen is
// read from what the desk shows.
bool normalOnDesk(const std::optional<GnomePlaced>& placed) {
  return placed && !placed->fullScreen && MutterSession::kDesk.contains(placed->geometry);
}

// Clicks on the desk and waits for the window it opens to stand still.
void openFromDesk(const MutterSession& session, QPoint at) {
  const QList<GnomePlaced> before = session.windows();
  session.click(at);
  ASSERT_TRUE(session.waitForNewWindow(before))
      << "the click at " << at.x() << "," << at.y() << " opened no window";
  session.waitUntilDeskStill();
}

} // namespace

TEST(HallOnGnome, AudienceScreenCoversTheHallAndMovesToTheDesk) {
  MutterSession session(kGnomeEmptyMain);
  ASSERT_TRUE(session.started()) << session.log().toStdString();
  ASSERT_TRUE(XSession::waitUntil([&] { return !session.windows().isEmpty(); }, 60000))
      << session.log().toStdString();
  session.waitUntilDeskStill();
  // Mutter hands the program its first button where the pointer stood when the window appeared,
  // wherever it has moved since: that first click goes where it does nothing.
  session.click(kGnomeEmptyMain);
  ASSERT_NO_FATAL_FAILURE(openFromDesk(session, kGnomeLaunchDraw));
  ASSERT_NO_FATAL_FAILURE(openFromDesk(session, kGnomeStartPlaying));

  // Multi-Screen: full screen on the hall, lit, and it stays so.
  const auto hall = [&] { return session.screenshot().copy(MutterSession::kHall); };
  const QImage emptyHall = hall();
  const auto deskCorner = [&] { return session.screenshot().copy(kGnomeDeskCorner); };
  session.click(kGnomeMultiScreen);
  EXPECT_TRUE(XSession::waitUntil([&] { return fullScreenOnHall(session.lastFullScreen()); }, 15000))
      << describePlaced(session.lastFullScreen()) << "\n"
      << session.log().toStdString();
  double lit = 0;
  EXPECT_TRUE(
      XSession::waitUntil([&] { return (lit = gnomeDifference(hall(), emptyHall)) > kGnomeLitHall; }, 15000))
      << "the hall stays dark: " << lit;
  QThread::msleep(kGnomeStaysMs);
  EXPECT_TRUE(fullScreenOnHall(session.lastFullScreen()))
      << "the audience screen left the hall: " << describePlaced(session.lastFullScreen());
  EXPECT_GT(gnomeDifference(hall(), emptyHall), kGnomeLitHall) << "the hall went dark again";
  session.keepScreenshot(QStringLiteral("gnome-multi-screen.png"));
  std::cout << "Multi-Screen: " << describePlaced(session.lastFullScreen()) << ", the hall changed by " << lit
            << std::endl;

  // A number typed on the draw screen's number page and Enter draws it: the hall's board and the
  // desk show it. Then an item of the hall's display menu (the display as it is), after which
  // mutter keeps the keyboard on the audience screen; the next number is typed straight away. Menu
  // items on the scale-2 hall are taken by keys: the menu opens as a small misplaced popup there.
  QList<QRect> hallBoard;
  ASSERT_TRUE(XSession::waitUntil([&] {
    hallBoard = e2e::findCells(session.screenshot(), MutterSession::kHall, 90);
    return !hallBoard.isEmpty();
  })) << "no board on the hall";
  ASSERT_NO_FATAL_FAILURE(openFromDesk(session, kGnomeStanding));
  session.click(kGnomeWithoutGrid);
  session.waitUntilDeskStill();
  const auto deskNumber = [&] { return session.screenshot().copy(kGnomeDeskNumber); };
  const QImage noNumber = deskNumber();
  session.click(kGnomeTypedNumber);
  session.type(QStringLiteral("27"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] { return e2e::drawnCells(session.screenshot(), hallBoard) == 1; }))
      << "the typed number was not drawn on the hall";
  EXPECT_GT(gnomeDifference(deskNumber(), noNumber), kGnomeUnchanged) << "the desk shows no number";
  session.keepScreenshot(QStringLiteral("gnome-typed.png"));
  const QList<GnomePlaced> beforeDisplayMenu = session.windows();
  session.click(kGnomeDisplayMenu);
  ASSERT_TRUE(session.waitForNewWindow(beforeDisplayMenu)) << "the display menu did not open";
  session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Return"));
  session.type(QStringLiteral("45"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] { return e2e::drawnCells(session.screenshot(), hallBoard) == 2; }))
      << "the number typed after the hall's menu was not drawn";
  session.keepScreenshot(QStringLiteral("gnome-typed-after-menu.png"));

  // Monitor > desk, the menu opened with a click and the pointer left on the hall; the item is
  // taken by keys.
  const QImage drawScreenCorner = deskCorner();
  const QList<GnomePlaced> beforeMenu = session.windows();
  session.click(kGnomeMonitorMenu);
  ASSERT_TRUE(session.waitForNewWindow(beforeMenu)) << "the Monitor menu did not open";
  session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] { return normalOnDesk(session.lastFullScreen()); }, 15000))
      << describePlaced(session.lastFullScreen()) << "\n"
      << session.log().toStdString();
  QThread::msleep(kGnomeStaysMs);
  EXPECT_TRUE(normalOnDesk(session.lastFullScreen()))
      << "the audience screen left the desk: " << describePlaced(session.lastFullScreen());
  const double left = gnomeDifference(hall(), emptyHall);
  EXPECT_LT(left, kGnomeUnchanged) << "the hall still shows something";
  const double covered = gnomeDifference(deskCorner(), drawScreenCorner);
  EXPECT_LT(covered, kGnomeUnchanged) << "the audience screen covers the draw screen: " << covered;
  session.keepScreenshot(QStringLiteral("gnome-on-desk.png"));
  std::cout << "Monitor menu, the desk: " << describePlaced(session.lastFullScreen())
            << ", the hall differs from empty by " << left << ", the draw screen's corner by " << covered
            << std::endl;
  EXPECT_TRUE(session.started()) << "the program ended";
}
