#include "shell/windows/ScreenFit.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

#include <memory>

#include <gtest/gtest.h>

// Under Wayland the available area is the whole screen, its panels unknown: a window that does
// not fit whole opens maximised, so the compositor fits it between them.
TEST(ScreenFitTest, OnlyAWindowTooLargeForAScreenOfUnknownRoomOpensMaximised) {
  const struct {
    QSize design, room;
    bool roomKnown, maximised;
  } cases[] = {
      {{1514, 868}, {1366, 768}, false, true},   // the main window on a laptop under Wayland
      {{1514, 868}, {1366, 768}, true, false},   // the same under X11: fitted to the known room
      {{1514, 868}, {1920, 1080}, false, false}, // room to spare
      {{1112, 766}, {1366, 768}, false, true},   // too tall only
      {{1354, 500}, {1366, 768}, false, true},   // too wide only, once its frame counts
  };
  for (const auto& c : cases)
    EXPECT_EQ(shell::windows::opensMaximised(c.design, c.room, c.roomKnown), c.maximised)
        << c.design.width() << "x" << c.design.height() << " in " << c.room.width() << "x" << c.room.height();
}

// A window that fills the points Qt rounds a screen to must not pass the monitor's edge: where an
// edge falls between two pixels, its last point is left out.
TEST(ScreenFitTest, AnAreaInWholePixelsEndsOnTheMonitor) {
  const struct {
    QRect area;
    QPoint corner;
    qreal scale;
    QRect inside;
  } cases[] = {
      {{0, 0, 1366, 768}, {}, 1, {0, 0, 1366, 768}},                // nothing rounded
      {{0, 0, 911, 512}, {}, 1.5, {0, 0, 910, 512}},                // 1366.5 pixels wide, 768 high
      {{0, 0, 1093, 614}, {}, 1.25, {0, 0, 1092, 613}},             // 1366.25 by 767.5 pixels
      {{0, 0, 1280, 720}, {}, 1.5, {0, 0, 1280, 720}},              // a 1920x1080 monitor, whole
      {{1366, 20, 911, 492}, {1366, 0}, 1.5, {1366, 20, 910, 492}}, // a second monitor, a top panel
  };
  for (const auto& c : cases)
    EXPECT_EQ(shell::windows::inWholePixels(c.area, c.corner, c.scale), c.inside)
        << c.area.width() << "x" << c.area.height() << " at " << c.scale;
}

// A window whose content is taller than its screen is placed at the size it shows at, its content
// scrolling: made smaller only as it shows, the place asked for its frame would be taken for the
// place of its content, drawn under a title bar above the screen until it jumps down.
TEST(ScreenFitTest, AWindowTallerThanItsScreenIsPlacedAtTheSizeItShows) {
  shell::windows::keepEveryWindowInsideItsScreen(*QCoreApplication::instance());
  // The other windows this program's tests show keep their sizes: the rule goes with this test.
  const std::unique_ptr<QObject> rule(QCoreApplication::instance()->findChild<QObject*>(
      QStringLiteral("ScreenFitOnShow"), Qt::FindDirectChildrenOnly));
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QMainWindow window;
  auto* content = new QWidget;
  content->setMinimumSize(area.width() / 2, area.height() + 100);
  window.setCentralWidget(content);
  window.layout()->activate();
  shell::windows::fitToScreen(window, {area.width() / 2, area.height() + 100});
  const QSize placed = window.size();
  EXPECT_LE(placed.height() + shell::windows::kWindowFrame.height(), area.height())
      << "placed at its content's height";
  window.show();
  EXPECT_EQ(window.size(), placed) << "resized as it showed";
}
