#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>

#include <functional>

class QWidget;

namespace platform {

// Where a window asked to fill one monitor stands, from the geometry the window system gave it.
enum class Landing {
  OnItsWay,    // not full screen on the monitor asked for yet
  FullScreen,  // full screen on the monitor asked for
  NotHonoured, // full screen over the monitor to keep clear
};
// What the window system says of the window.
struct Landed {
  QRect geometry;
  bool fullScreen = false; // in full-screen state
  QRect screen;            // the monitor it stands on, as its geometry
};
Landing judgeLanding(const Landed& landed, const QRect& target, const QRect& keepClear);

// A Wayland compositor serves the windows, natively or through XWayland. There a full-screen window
// may stand above every other, its own dialogs and menus included.
bool onWaylandDesktop();
// The program is a Wayland compositor's own client: the compositor stacks its windows as it likes,
// whatever the program asks.
bool stackedByCompositor();
// Whether the compositor puts a window that leaves full screen where the pointer is, not on the
// window's monitor, from the desktop's names (`XDG_CURRENT_DESKTOP`, colon-separated): weston
// does; GNOME's mutter and KDE's kwin keep the monitor; an X11 window manager, told, places it.
bool placesUnderPointer(bool waylandDesktop, const QString& currentDesktops);

// The window a monitor gets where full screen is not to be had: four fifths of `area` (each side
// divided by five, times four), centred in it.
QRect fourFifthsOf(const QRect& area);

// Puts a top-level window full screen on a chosen monitor, then checks where the window system put
// it. Where full screen is refused, lands elsewhere or covers the monitor to keep clear, the window
// becomes a normal one of four fifths of the chosen monitor instead.
//
// A window system decides where a window goes when it is shown: under XWayland the window is
// first shown as a normal window on the chosen monitor and made full screen there once mapped (the
// compositor's window manager takes a full screen asked at mapping for its first monitor); under
// Wayland its native window is made afresh for the chosen monitor, so it takes that monitor's scale
// from its first frame. A Wayland compositor puts a new window where it likes (under the pointer):
// there a normal window reaches its monitor full screen and then leaves full screen, and a full
// screen not honoured leaves full screen where it stands rather than make a new window.
class FullScreenPlacement : public QObject {
  Q_OBJECT
public:
  static constexpr int kAnswerMs = 1000; // how long the window stands still before each step

  // `dropNativeWindow` drops the window's native window with what it draws into, which only the
  // window's own class may do (QWidget::destroy()).
  FullScreenPlacement(QWidget& window, std::function<void()> dropNativeWindow);

  // `prepare` runs once the native window exists, before it is shown (its transient parent).
  void fullScreenOn(QScreen* target, QScreen* keepClear, const std::function<void()>& prepare);
  // The normal window of four fifths of `screen`, its minimum size bounded by that room.
  void windowOn(QScreen* screen, const std::function<void()>& prepare);
  // That window made for `screen` and minimised as it is shown, before the window system shows it
  // anywhere where it can: the desktop's window list brings it forward.
  void minimizedOn(QScreen* screen, const std::function<void()>& prepare);
  // Hides the window wherever it is on its way.
  void hide();
  // The monitor the window was last asked to fill, while it is there or on its way.
  QScreen* fullScreenTarget() const { return filling_; }
  // On its way or still watched, until stands().
  bool placing() const { return target_ || fittingOn_; }

signals:
  // The window stands where it is to stay, full screen or not.
  void placed();
  // A normal window is no longer watched: a late window system has had its say.
  void stands();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void showOn(QScreen* screen, const std::function<void()>& prepare);
  void askFullScreen();
  Landing landing() const;
  void settle(Landing landing);
  // Once the window stands still, the four fifths of `screen`, watched a few seconds more.
  void fitOn(QScreen* screen);
  void refit();
  // Four fifths of the monitor, the window's minimum bounded by them.
  QRect fitMinimumTo(const QScreen& screen);

  QWidget& window_;
  std::function<void()> dropNativeWindow_;
  QPointer<QScreen> target_, keepClear_;
  QPointer<QScreen> filling_;
  QPointer<QScreen> fittingOn_; // a normal window, to stand at four fifths of this monitor
  int fittingTries_ = 0;
  bool fitPlaced_ = false; // placed() was told while the window is still watched
  static constexpr int kFittingTries = 5;
  std::function<void()> prepare_;
  bool askedFullScreen_ = false;
  bool passingThrough_ = false; // full screen only to reach the monitor, left once there
  bool minimizing_ = false;     // minimised, asked again while watched
  QTimer answer_;
};

} // namespace platform
