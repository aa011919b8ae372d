#include "shell/windows/ScreenFit.h"

#include "platform/windows/ManagedFrame.h"
#include "platform/windows/OpeningMonitor.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>

namespace shell::windows {

namespace {

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// A Wayland compositor keeps its panels to itself, and Qt takes the whole output for the available
// area; a window larger than the room they leave breaks the protocol once the compositor maximises
// it (the program ends). Room is kept for a top bar or a panel (GNOME's, weston's, Plasma's).
constexpr int kWaylandPanels = 48;

// The available area of the screen `window` is on, or an empty one when there is no screen.
QRect screenFitArea(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  return onWayland() ? screen->availableGeometry().adjusted(0, kWaylandPanels, 0, 0)
                     : screen->availableGeometry();
}

// The windows a person moves and sizes: not menus, tooltips or the desktop.
bool screenFitApplies(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  return window.isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
         !(window.windowState() & Qt::WindowFullScreen);
}

// The room the children of a window without a layout take, from its top left corner.
QSize placedContentSize(const QWidget& window) {
  const QRect children = window.childrenRect();
  return children.isEmpty() ? QSize() : QSize(children.right() + 1, children.bottom() + 1);
}

// Moves the content of `window` into a scroll area that fills it, once: the content keeps
// its minimum size and scrolls, so the window itself can be as small as its screen.
void scrollScreenFitContent(QWidget& window) {
  if (window.findChild<QScrollArea*>(QStringLiteral("ScreenFitScroll"), Qt::FindDirectChildrenOnly)) return;
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("ScreenFitScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  if (auto* main = qobject_cast<QMainWindow*>(&window)) {
    QWidget* central = main->takeCentralWidget();
    if (!central) {
      delete scroll;
      return;
    }
    scroll->setWidget(central);
    main->setCentralWidget(scroll);
  } else {
    auto* content = new QWidget(&window);
    QSize needed = window.minimumSize();
    if (QLayout* layout = window.layout()) {
      // Only a minimum the window set itself goes with the content; the layout's own follows
      // the pages shown.
      const QSize ownMinimum = layout->totalMinimumSize();
      needed = QSize(needed.width() > ownMinimum.width() ? needed.width() : 0,
                     needed.height() > ownMinimum.height() ? needed.height() : 0);
      content->setLayout(layout);
    } else {
      needed = needed.expandedTo(placedContentSize(window));
      for (QObject* child : window.children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget != content && !widget->isWindow())
          widget->setParent(content);
    }
    content->setMinimumSize(needed);
    window.setMinimumSize(0, 0);
    scroll->setWidget(content);
    auto* frame = new QVBoxLayout(&window);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scroll);
  }
  // The window's own background shows through, as it did behind the content.
  scroll->viewport()->setAutoFillBackground(false);
  scroll->widget()->setAutoFillBackground(false);
  if (window.isVisible()) scroll->show();
}

// Where the top left corner of `whole` goes for it to lie inside `area`, moved as little as can
// be; at the area's top left where it is larger.
QPoint screenFitCornerInside(const QRect& whole, const QRect& area) {
  return {std::clamp(whole.x(), area.left(), std::max(area.left(), area.right() + 1 - whole.width())),
          std::clamp(whole.y(), area.top(), std::max(area.top(), area.bottom() + 1 - whole.height()))};
}

// Where a screen's available area lies in the window system's own pixels: Qt keeps a monitor's
// corner where it is and scales what lies beyond it.
QRect screenFitAreaInPixels(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  const QPoint corner = screen->geometry().topLeft();
  const qreal scale = screen->devicePixelRatio();
  return {corner + (area.topLeft() - corner) * scale, area.size() * scale};
}

// Moves `handle`'s window just enough for the frame its window manager told to lie whole inside
// the available area of its screen, from where the X server says it stands, and makes it smaller
// where it is larger than that area: never by a frame guessed or a place the program only asked
// for. Without a told frame it stays as it is.
void bringToldFrameInside(QWindow& handle) {
  QWidget* window = QWidget::find(handle.winId());
  if (!window || !window->isVisible() || !screenFitApplies(*window) ||
      (window->windowState() & Qt::WindowMaximized))
    return;
  const std::optional<platform::ManagedFrame> framed = platform::managedFrame(handle);
  const QRect area = screenFitAreaInPixels(*window);
  if (!framed || area.isEmpty()) return;
  const QSize frameSize(framed->frame.left() + framed->frame.right(),
                        framed->frame.top() + framed->frame.bottom());
  const QRect whole(framed->whole().topLeft(),
                    framed->contents.size().boundedTo(area.size() - frameSize) + frameSize);
  const QPoint inside = screenFitCornerInside(whole, area);
  const QRect contents(inside + framed->contents.topLeft() - framed->whole().topLeft(),
                       whole.size() - frameSize);
  if (contents != framed->contents) platform::placeManaged(handle, contents);
}

// A window just shown is checked once it is on screen. A window manager may frame it late, and
// only after the moves and sizes the program asked while it was busy, from places the manager
// had not yet given: so under an X11 manager the check waits for the manager to answer a round
// trip sent once the window shows, then takes the frame and place the manager gave. A click or a
// key the window took meanwhile means a person already works in it: it then stays where it is.
class ScreenFitOnShow : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
    case QEvent::Expose: placedByWindowManager(qobject_cast<QWindow*>(watched)); return false;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
      if (auto* handle = qobject_cast<QWindow*>(watched)) handle->setProperty(kTouched, true);
      return false;
    case QEvent::Show:
    case QEvent::LayoutRequest: break;
    default: return false;
    }
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !screenFitApplies(*window)) return false;
    if (event->type() == QEvent::Show) {
      window->setProperty("screenFitShowing", true);
      keepInsideScreen(*window);
      window->setProperty("screenFitShowing", false);
      if (QWindow* handle = window->windowHandle()) {
        handle->setProperty(kPlacing, true);
        handle->setProperty(kTouched, false);
      }
    } else if (window->isVisible() && !window->property("screenFitQueued").toBool()) {
      // The layout takes its new sizes after this event: the window is checked once they are set.
      window->setProperty("screenFitQueued", true);
      QTimer::singleShot(0, window, [window] {
        window->setProperty("screenFitQueued", false);
        if (window->isVisible() && screenFitApplies(*window)) keepInsideScreen(*window);
      });
    }
    return false;
  }

private:
  static constexpr const char* kPlacing = "screenFitPlacing";
  static constexpr const char* kTouched = "screenFitTouched";

  static void placedByWindowManager(QWindow* handle) {
    if (!handle || !handle->isExposed() || !handle->property(kPlacing).toBool()) return;
    handle->setProperty(kPlacing, false);
    if (platform::framesToldByWindowManager()) {
      platform::afterWindowManager(*handle, [handle] {
        if (!handle->property(kTouched).toBool()) bringToldFrameInside(*handle);
      });
      return;
    }
    // A Wayland compositor places its windows itself, and tells no frame: the usual one is taken.
    QWidget* window = QWidget::find(handle->winId());
    if (window && window->isVisible() && screenFitApplies(*window)) keepInsideScreen(*window);
  }
};

} // namespace

bool opensMaximised(QSize design, QSize room, bool roomKnown) {
  const QSize whole = design + kWindowFrame;
  return !roomKnown && (whole.width() > room.width() || whole.height() > room.height());
}

QMargins frameAround(const QWidget& window) {
  if (window.windowFlags() & Qt::FramelessWindowHint) return {};
  const QWindow* handle = window.windowHandle();
  if (const QMargins told = handle && window.isVisible() ? handle->frameMargins() : QMargins();
      !told.isNull())
    return told;
  if (const QMargins likely = platform::openersFrame(window); !likely.isNull()) return likely;
  const int side = kWindowFrame.width() / 2;
  return {side, kWindowFrame.height() - side, side, side};
}

QRect contentAreaOnItsScreen(const QWidget& window) {
  const QRect area = screenFitArea(window);
  return area.isEmpty() ? QRect() : area.marginsRemoved(frameAround(window));
}

QRect inWholePixels(const QRect& area, QPoint corner, qreal scale) {
  const auto lastPointPast = [scale](int points) {
    const qreal pixels = points * scale;
    return std::floor(pixels) == pixels ? 0 : 1;
  };
  return area.adjusted(0, 0, -lastPointPast(area.right() + 1 - corner.x()),
                       -lastPointPast(area.bottom() + 1 - corner.y()));
}

QRect contentAreaInWholePixels(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  const QRect area = contentAreaOnItsScreen(window);
  if (!screen || area.isEmpty()) return area;
  const QRect whole = screenFitArea(window);
  const QRect wholeInPixels = inWholePixels(whole, screen->geometry().topLeft(), screen->devicePixelRatio());
  return area.adjusted(0, 0, wholeInPixels.right() - whole.right(), wholeInPixels.bottom() - whole.bottom());
}

QSize roomOnItsScreen(const QWidget& window) { return contentAreaOnItsScreen(window).size(); }

bool contentFitsItsScreen(QWidget& window) {
  const QSize room = roomOnItsScreen(window);
  if (room.isEmpty()) return true;
  // A window just polished (its style sheet, its fonts) has layouts still to take their new
  // sizes: measured before, it would look larger than it is.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (QLayout* layout = window.layout()) layout->activate();
  // The window's own minimum may be less than its content's: the content would be cut.
  const QSize needed =
      window.minimumSize().expandedTo(window.layout() ? window.minimumSizeHint() : placedContentSize(window));
  return needed.width() <= room.width() && needed.height() <= room.height();
}

void keepInsideScreen(QWidget& window) {
  if (window.windowState() & Qt::WindowFullScreen) return;
  const QRect area = screenFitArea(window);
  if (area.isEmpty()) return;
  const QSize room = roomOnItsScreen(window);
  if (!contentFitsItsScreen(window)) {
    // The window keeps its size: only its content moves into the scroll area.
    const QSize size = window.size();
    scrollScreenFitContent(window);
    if (QLayout* layout = window.layout()) layout->activate();
    window.resize(size);
  }
  // Set only where they exceed the room: a minimum set here would no longer follow the layout.
  if (const QSize minimum = window.minimumSize().boundedTo(room); minimum != window.minimumSize())
    window.setMinimumSize(minimum);
  QSize maximum = window.maximumSize();
  if (maximum.width() < QWIDGETSIZE_MAX) maximum.setWidth(std::min(maximum.width(), room.width()));
  if (maximum.height() < QWIDGETSIZE_MAX) maximum.setHeight(std::min(maximum.height(), room.height()));
  if (maximum != window.maximumSize()) window.setMaximumSize(maximum);
  if (window.windowState() & Qt::WindowMaximized) return;
  if (window.width() > room.width() || window.height() > room.height())
    window.resize(window.size().boundedTo(room));
  // A window already on screen moves just enough to lie inside the area; one being shown is
  // placed by the program or the window manager, which knows its frame. An X11 manager tells the
  // frame and place it gave once it has handled the size just asked.
  if (!window.isVisible() || window.property("screenFitShowing").toBool()) return;
  if (platform::framesToldByWindowManager()) {
    if (QWindow* handle = window.windowHandle())
      platform::afterWindowManager(*handle, [handle] { bringToldFrameInside(*handle); });
    return;
  }
  const QPoint inside = screenFitCornerInside(QRect(window.pos(), window.size() + area.size() - room), area);
  if (inside != window.pos()) window.move(inside);
}

void keepEveryWindowInsideItsScreen(QCoreApplication& application) {
  if (application.findChild<QObject*>(QStringLiteral("ScreenFitOnShow"), Qt::FindDirectChildrenOnly)) return;
  auto* filter = new ScreenFitOnShow(&application);
  filter->setObjectName(QStringLiteral("ScreenFitOnShow"));
  application.installEventFilter(filter);
}

void fitToScreen(QWidget& window, QSize design) {
  platform::openOnItsMonitor(window);
  const QRect room = screenFitArea(window);
  if (room.isEmpty()) {
    window.resize(design);
    return;
  }
  window.resize(design.boundedTo(room.size() - kWindowFrame).expandedTo(window.minimumSize()));
  if (window.isVisible()) {
    keepInsideScreen(window);
    return;
  }
  // A new window takes the size it shows at before it is placed, its content scrolling where it is
  // taller than the room: the place asked is then the one for its frame. Made smaller once it
  // shows, it would be taken for the place of its content, under a title bar above the screen,
  // until its window manager tells its frame and it jumps down. It is kept inside again when it
  // is shown, once its screen is known for sure.
  keepInsideScreen(window);
  window.move(room.center() -
              QPoint(window.width() + kWindowFrame.width(), window.height() + kWindowFrame.height()) / 2);
  // A Wayland screen's available area is the whole screen, and a window there cannot place itself.
  if (opensMaximised(design, room.size(), !onWayland())) window.setWindowState(Qt::WindowMaximized);
}

} // namespace shell::windows
