#include "platform/windows/FullScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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

// By its size: an X11 window manager may move the frame of a full-screen window without telling
// the window, which then believes itself where it was mapped.
Landing judgeLanding(const QRect& landed, const QRect& target, const QRect& keepClear) {
  if (landed == keepClear) return Landing::NotHonoured;
  return landed.size() == target.size() ? Landing::FullScreen : Landing::OnItsWay;
}

QRect fourFifthsOf(const QRect& area) {
  QRect window(0, 0, area.width() / 5 * 4, area.height() / 5 * 4);
  window.moveCenter(area.center());
  return window;
}

FullScreenPlacement::FullScreenPlacement(QWidget& window) : window_(window) {
  answer_.setSingleShot(true);
  answer_.setInterval(kAnswerMs);
  // Each step waits for the window to stand still a while: a window system may pass it through
  // other places on its way, and one that is asked too soon after mapping a window may take the
  // full screen asked for its first monitor. A window still on its way then is not coming.
  connect(&answer_, &QTimer::timeout, this, [this] {
    if (!askedFullScreen_) {
      askedFullScreen_ = true;
      window_.showFullScreen();
      answer_.start();
      return;
    }
    settle(landing() == Landing::FullScreen ? Landing::FullScreen : Landing::NotHonoured);
  });
}

void FullScreenPlacement::fullScreenOn(QScreen* target, QScreen* keepClear,
                                       const std::function<void()>& prepare) {
  showOn(target, prepare);
  target_ = target;
  keepClear_ = keepClear;
  if (onXWayland()) {
    // Made full screen once mapped where it stands, and placed there; only a new window is
    // mapped where it asks to be.
    window_.windowHandle()->destroy();
    window_.showNormal();
    return;
  }
  askedFullScreen_ = true;
  window_.setGeometry(target->geometry());
  window_.showFullScreen();
  answer_.start();
}

void FullScreenPlacement::windowOn(QScreen* screen, const std::function<void()>& prepare) {
  showOn(screen, prepare);
  window_.showNormal();
}

void FullScreenPlacement::showOn(QScreen* screen, const std::function<void()>& prepare) {
  answer_.stop();
  target_ = nullptr;
  askedFullScreen_ = false;
  window_.hide();
  // A Wayland window takes its scale from the monitor it was made for, and the window system
  // moves a window to another monitor only when it is shown again.
  if (onWayland() && window_.windowHandle()) window_.windowHandle()->destroy();
  window_.setScreen(screen);
  window_.setWindowState(Qt::WindowNoState);
  window_.setGeometry(fourFifthsOf(screen->availableGeometry()));
  window_.winId(); // makes the native window
  window_.windowHandle()->removeEventFilter(this);
  window_.windowHandle()->installEventFilter(this);
  prepare_ = prepare;
  if (prepare_) prepare_();
}

bool FullScreenPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_.windowHandle() || !target_) return false;
  switch (event->type()) {
  case QEvent::Expose:
    if (!askedFullScreen_ && !answer_.isActive() && window_.windowHandle()->isExposed()) answer_.start();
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
  return judgeLanding(window_.geometry(), target_ ? target_->geometry() : QRect(),
                      keepClear_ ? keepClear_->geometry() : QRect());
}

void FullScreenPlacement::settle(Landing landing) {
  answer_.stop();
  askedFullScreen_ = false;
  QScreen* target = target_;
  target_ = nullptr;
  // Shown again: a window manager may place a mapped window nowhere else.
  if (landing != Landing::FullScreen && target) windowOn(target, prepare_);
}

} // namespace platform
