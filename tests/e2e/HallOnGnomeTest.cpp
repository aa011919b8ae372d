// The audience screen on GNOME: mutter with the hall output at scale 2, the program natively.
// Multi-Screen leaves the screen full screen on the hall, by mutter's log, and the hall lit, by
// what the outputs show; its Monitor menu, opened with a click with the pointer on the hall,
// moves it to the desk.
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
// The audience screen's Monitor menu, full screen on the hall at scale 2.
constexpr QPoint kGnomeMonitorMenu{MutterSession::kHall.left() + 420 * MutterSession::kHallScale,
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
  const QImage drawScreenCorner = deskCorner();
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

  // Monitor > desk, the menu opened with a click and the pointer left on the hall; the item is
  // taken by keys, as the menu opens as a small misplaced popup on a scale-2 output.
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
