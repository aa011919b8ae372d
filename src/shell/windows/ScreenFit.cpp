#include "shell/windows/ScreenFit.h"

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

namespace shell::windows {

namespace {

// The available area of the screen `window` is on, or an empty one when there is no screen.
QRect screenFitArea(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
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

class ScreenFitOnShow : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      placedByWindowManager(qobject_cast<QWindow*>(watched));
      return false;
    }
    if (event->type() != QEvent::Show && event->type() != QEvent::LayoutRequest) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !screenFitApplies(*window)) return false;
    if (event->type() == QEvent::Show) {
      window->setProperty("screenFitShowing", true);
      keepInsideScreen(*window);
      window->setProperty("screenFitShowing", false);
      if (QWindow* handle = window->windowHandle()) handle->setProperty("screenFitPlacing", true);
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
  // A window shown is placed from the frame its window manager is known to draw; a manager too
  // busy to tell it in time frames it where its contents were asked to go, its title bar above
  // the screen. Once shown, the window moves inside with its real frame.
  static void placedByWindowManager(QWindow* handle) {
    if (!handle || !handle->isExposed() || !handle->property("screenFitPlacing").toBool()) return;
    handle->setProperty("screenFitPlacing", false);
    QWidget* window = QWidget::find(handle->winId());
    if (window && window->isVisible() && screenFitApplies(*window)) keepInsideScreen(*window);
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
  // placed by the program or the window manager, which knows its frame.
  if (!window.isVisible() || window.property("screenFitShowing").toBool()) return;
  const QSize whole = window.size() + kWindowFrame;
  const QPoint inside(
      std::clamp(window.x(), area.left(), std::max(area.left(), area.right() + 1 - whole.width())),
      std::clamp(window.y(), area.top(), std::max(area.top(), area.bottom() + 1 - whole.height())));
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
  // A new window is kept inside when it is shown, once its screen is known for sure.
  window.move(room.center() -
              QPoint(window.width() + kWindowFrame.width(), window.height() + kWindowFrame.height()) / 2);
  // A Wayland screen's available area is the whole screen, and a window there cannot place itself.
  const bool roomKnown = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  if (opensMaximised(design, room.size(), roomKnown)) window.setWindowState(Qt::WindowMaximized);
}

} // namespace shell::windows
