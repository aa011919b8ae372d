#include "platform/windows/FullScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace platform {
namespace {

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// X11 served by a Wayland compositor names its monitors so.
bool onXWayland() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->name().startsWith(QLatin1String("XWAYLAND"));
}

} // namespace

bool onWaylandDesktop() { return onWayland() || onXWayland(); }

bool stackedByCompositor() { return onWayland(); }

// By its state and monitor, whatever its size: at a scale of 2 a monitor may report its size in
// device pixels and a window full screen on it half that. Else by its size: an X11 window manager
// may move the frame of a full-screen window without telling the window, which then believes
// itself where it was mapped.
Landing judgeLanding(const Landed& landed, const QRect& target, const QRect& keepClear) {
  if (landed.geometry == keepClear) return Landing::NotHonoured;
  if ((landed.fullScreen && landed.screen == target) || landed.geometry.size() == target.size())
    return Landing::FullScreen;
  return Landing::OnItsWay;
}

bool placesUnderPointer(bool waylandDesktop, const QString& currentDesktops) {
  if (!waylandDesktop) return false;
  for (const QString& desktop : currentDesktops.split(QLatin1Char(':')))
    if (desktop.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0 ||
        desktop.compare(QLatin1String("KDE"), Qt::CaseInsensitive) == 0)
      return false;
  return true;
}

QRect fourFifthsOf(const QRect& area) {
  QRect window(0, 0, area.width() / 5 * 4, area.height() / 5 * 4);
  window.moveCenter(area.center());
  return window;
}

FullScreenPlacement::FullScreenPlacement(QWidget& window, std::function<void()> dropNativeWindow)
    : window_(window), dropNativeWindow_(std::move(dropNativeWindow)) {
  answer_.setSingleShot(true);
  answer_.setInterval(kAnswerMs);
  // Each step waits for the window to stand still a while: a window system may pass it through
  // other places on its way, and one that is asked too soon after mapping a window may take the
  // full screen asked for its first monitor. A window still on its way then is not coming.
  connect(&answer_, &QTimer::timeout, this, [this] {
    if (fittingOn_) return refit();
    if (!askedFullScreen_) return askFullScreen();
    settle(landing() == Landing::FullScreen ? Landing::FullScreen : Landing::NotHonoured);
  });
}

void FullScreenPlacement::fullScreenOn(QScreen* target, QScreen* keepClear,
                                       const std::function<void()>& prepare) {
  showOn(target, prepare);
  target_ = target;
  filling_ = target;
  keepClear_ = keepClear;
  if (onXWayland()) {
    // Made full screen once mapped where it stands, and placed there; only a new window is
    // mapped where it asks to be.
    window_.windowHandle()->destroy();
    window_.showNormal();
    return;
  }
  window_.setGeometry(target->geometry());
  askFullScreen();
}

void FullScreenPlacement::windowOn(QScreen* screen, const std::function<void()>& prepare) {
  showOn(screen, prepare);
  if (onWayland()) {
    // Full screen names the output; the compositor would put a normal new window under the pointer.
    target_ = screen;
    keepClear_ = nullptr;
    passingThrough_ = true;
    return askFullScreen();
  }
  window_.showNormal();
  // Placed once the window manager has mapped it, not before: it stacks a window it maps above
  // the others. Through XWayland a window shown again may come back where the compositor let it go.
  fitOn(screen);
}

void FullScreenPlacement::minimizedOn(QScreen* screen, const std::function<void()>& prepare) {
  showOn(screen, prepare);
  window_.showMinimized();
  // A compositor may show a window minimised before it was first shown all the same (weston):
  // asked again each time the window stands still while watched.
  minimizing_ = true;
  fitOn(screen);
}

void FullScreenPlacement::hide() {
  answer_.stop();
  target_ = nullptr;
  filling_ = nullptr;
  fittingOn_ = nullptr;
  askedFullScreen_ = false;
  passingThrough_ = false;
  minimizing_ = false;
  window_.hide();
}

void FullScreenPlacement::askFullScreen() {
  askedFullScreen_ = true;
  window_.showFullScreen();
  answer_.start();
}

void FullScreenPlacement::showOn(QScreen* screen, const std::function<void()>& prepare) {
  hide();
  // A Wayland window takes its scale from the monitor it was made for, and the window system
  // moves a window to another monitor only when it is shown again. What it drew into goes too: Qt
  // would draw again into a buffer of the same pixels at the scale it was made for, at 200 % the
  // top-left quarter of the window over a monitor at 100 %.
  if (onWayland() && window_.windowHandle()) dropNativeWindow_();
  window_.setScreen(screen);
  window_.setWindowState(Qt::WindowNoState);
  window_.setGeometry(fitMinimumTo(*screen));
  window_.winId(); // makes the native window
  window_.windowHandle()->removeEventFilter(this);
  window_.windowHandle()->installEventFilter(this);
  prepare_ = prepare;
  if (prepare_) prepare_();
}

bool FullScreenPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_.windowHandle() || (!target_ && !fittingOn_)) return false;
  switch (event->type()) {
  case QEvent::Expose:
    if (target_ && !askedFullScreen_ && !answer_.isActive() && window_.windowHandle()->isExposed())
      answer_.start();
    break;
  case QEvent::Move:
  case QEvent::Resize:
  case QEvent::WindowStateChange:
    if (answer_.isActive()) answer_.start();
    break;
  default: break;
  }
  return false;
}

Landing FullScreenPlacement::landing() const {
  const QWindow* window = window_.windowHandle();
  const QScreen* screen = window ? window->screen() : nullptr;
  return judgeLanding({window_.geometry(), window && window->windowStates().testFlag(Qt::WindowFullScreen),
                       screen ? screen->geometry() : QRect()},
                      target_ ? target_->geometry() : QRect(), keepClear_ ? keepClear_->geometry() : QRect());
}

void FullScreenPlacement::settle(Landing landing) {
  answer_.stop();
  askedFullScreen_ = false;
  QScreen* target = target_;
  target_ = nullptr;
  const bool passedThrough = std::exchange(passingThrough_, false);
  if (target && (passedThrough || landing != Landing::FullScreen)) {
    filling_ = nullptr;
    // Shown again, an X11 window manager places it; a Wayland compositor would put it anywhere,
    // so there it leaves full screen where it stands.
    if (!onWaylandDesktop()) return windowOn(target, prepare_);
    // The compositor sizes the window as it leaves full screen, maybe to the whole monitor; the
    // four fifths follow once it has.
    window_.showNormal();
    return fitOn(target);
  }
  emit placed();
}

// Its contents give way where the monitor has less room than they ask for.
QRect FullScreenPlacement::fitMinimumTo(const QScreen& screen) {
  const QRect area = fourFifthsOf(screen.availableGeometry());
  window_.setMinimumSize(window_.minimumSizeHint().boundedTo(area.size()).expandedTo(QSize(0, 0)));
  return area;
}

void FullScreenPlacement::fitOn(QScreen* screen) {
  fittingOn_ = screen;
  fittingTries_ = 0;
  fitPlaced_ = false;
  answer_.start();
}

// A busy compositor may answer after the window stood still a second, with a size or a place of
// its own, so the window is watched a few seconds more: each time it stands still, the four fifths
// are set again where it left them. A Wayland window does not know where it stands. A Wayland
// compositor takes the window's answer to its last request with the window's next frame, and Qt
// draws none for an answer that leaves the window's size as it was: each look draws one.
void FullScreenPlacement::refit() {
  bool fits = false;
  if (fittingOn_) {
    const QRect area = fitMinimumTo(*fittingOn_);
    fits = window_.size() == area.size() &&
           (onWayland() || fittingOn_->geometry().contains(window_.geometry().center()));
    if (!fits) {
      // A window manager may make a window shown again full screen as it was when let go.
      if (window_.isFullScreen()) window_.showNormal();
      window_.setGeometry(area);
    }
    window_.update();
    // Whatever the keyboard: a compositor may give it to a window as it shows it.
    if (minimizing_) window_.windowHandle()->setWindowStates(Qt::WindowMinimized);
  }
  const bool watching = fittingOn_ && ++fittingTries_ < kFittingTries;
  if ((fits || !watching) && !std::exchange(fitPlaced_, true)) emit placed();
  if (watching) return answer_.start();
  fittingOn_ = nullptr;
  minimizing_ = false;
  emit stands();
}

} // namespace platform
