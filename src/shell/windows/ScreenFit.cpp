#include "shell/windows/ScreenFit.h"

#include "platform/windows/FullScreenPlacement.h"

#include <QCoreApplication>
#include <QDateTime>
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
#include <cstdlib>
#include <optional>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace shell::windows {

namespace {

// The available area of the screen `window` is on, or an empty one when there is no screen.
QRect screenFitArea(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// The frame the window manager drew around `window`, or where it has not told it (yet, or ever),
// the room a frame takes.
QMargins frameOf(const QWindow& window) {
  const QMargins told = window.frameMargins();
  if (!told.isNull()) return told;
  const int side = kWindowFrame.width() / 2;
  return {side, kWindowFrame.height() - side, side, side};
}

// An X11 window manager tells each window its frame and place; a Wayland compositor, natively or
// through XWayland, places its windows itself.
bool framesTold() { return !platform::onWaylandDesktop(); }

// Where the contents of `window` stand, as the X server says now: Qt's own record may still hold
// the place the program asked for, not the one the window manager gave. None without X.
std::optional<QPoint> placeOnServer(const QWindow& window) {
#if QT_CONFIG(xcb)
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  const QScreen* screen = window.screen();
  if (!x11 || !screen || !window.handle()) return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
      connection,
      xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()), root, 0, 0), nullptr);
  if (!reply) return std::nullopt;
  const QPoint pixels(reply->dst_x, reply->dst_y);
  std::free(reply);
  // Qt keeps a monitor's corner where it is and scales what lies beyond it.
  const QPoint corner = screen->geometry().topLeft();
  return corner + (pixels - corner) / screen->devicePixelRatio();
#else
  Q_UNUSED(window);
  return std::nullopt;
#endif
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

// A window shown is placed by the program or its window manager before the manager has framed it;
// a manager too busy to frame it in time may put its title bar above the screen. Until the
// manager has told the window its frame, or a few seconds after it first shows, the window is
// checked again as the manager shows, moves or sizes it.
class ScreenFitOnShow : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
      if (auto* handle = qobject_cast<QWindow*>(watched)) framedByWindowManager(*handle);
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
        handle->setProperty(kPlacingSince, QVariant());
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
  static constexpr const char* kPlacingSince = "screenFitPlacingSince";
  // Long enough for a loaded desk's window manager; short enough that a person's own drag of a
  // window without a frame is never undone.
  static constexpr qint64 kPlacingMs = 3000;

  static void framedByWindowManager(QWindow& handle) {
    if (!handle.isExposed() || !handle.property(kPlacing).toBool()) return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QVariant since = handle.property(kPlacingSince);
    if (!since.isValid()) handle.setProperty(kPlacingSince, now);
    QWidget* window = QWidget::find(handle.winId());
    if (!window || !window->isVisible() || !screenFitApplies(*window)) return;
    keepInsideScreen(*window);
    // Told its frame, the window stands where its manager and this check agree. A compositor's
    // window is checked once, as it first shows.
    if (!framesTold() || !handle.frameMargins().isNull() ||
        (since.isValid() && now - since.toLongLong() > kPlacingMs))
      handle.setProperty(kPlacing, false);
  }
};

} // namespace

bool opensMaximised(QSize design, QSize room, bool roomKnown) {
  const QSize whole = design + kWindowFrame;
  return !roomKnown && (whole.width() > room.width() || whole.height() > room.height());
}

void keepInsideScreen(QWidget& window) {
  if (window.windowState() & Qt::WindowFullScreen) return;
  const QRect area = screenFitArea(window);
  if (area.isEmpty()) return;
  const QSize room = area.size() - kWindowFrame;
  if (QLayout* layout = window.layout()) layout->activate();
  // The window's own minimum may be less than its content's: the content would be cut.
  const QSize needed =
      window.minimumSize().expandedTo(window.layout() ? window.minimumSizeHint() : placedContentSize(window));
  if (needed.width() > room.width() || needed.height() > room.height()) {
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
  // placed by the program or the window manager. An X11 window manager's place and frame are
  // asked of the server. A Wayland compositor (XWayland's too) places its windows itself: there
  // the window's own record and the usual frame.
  QWindow* handle = window.windowHandle();
  if (!handle || !window.isVisible() || window.property("screenFitShowing").toBool()) return;
  const bool toldByServer = framesTold();
  const QRect contents(toldByServer ? placeOnServer(*handle).value_or(handle->position())
                                    : handle->position(),
                       handle->size());
  const QRect whole = toldByServer ? contents.marginsAdded(frameOf(*handle))
                                   : QRect(window.pos(), window.size() + kWindowFrame);
  const QPoint inside(
      std::clamp(whole.x(), area.left(), std::max(area.left(), area.right() + 1 - whole.width())),
      std::clamp(whole.y(), area.top(), std::max(area.top(), area.bottom() + 1 - whole.height())));
  if (inside == whole.topLeft()) return;
  if (toldByServer)
    handle->setPosition(contents.topLeft() + inside - whole.topLeft());
  else
    window.move(inside);
}

void keepEveryWindowInsideItsScreen(QCoreApplication& application) {
  if (application.findChild<QObject*>(QStringLiteral("ScreenFitOnShow"), Qt::FindDirectChildrenOnly)) return;
  auto* filter = new ScreenFitOnShow(&application);
  filter->setObjectName(QStringLiteral("ScreenFitOnShow"));
  application.installEventFilter(filter);
}

void fitToScreen(QWidget& window, QSize design) {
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
  // A new window is kept inside when it is shown, once its screen is known for sure.
  window.move(room.center() -
              QPoint(window.width() + kWindowFrame.width(), window.height() + kWindowFrame.height()) / 2);
  // A Wayland screen's available area is the whole screen, and a window there cannot place itself.
  const bool roomKnown = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  if (opensMaximised(design, room.size(), roomKnown)) window.setWindowState(Qt::WindowMaximized);
}

} // namespace shell::windows
