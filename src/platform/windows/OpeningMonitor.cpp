#include "platform/windows/OpeningMonitor.h"

#include "platform/windows/CodeReader.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// The place the rule gave a window before it was made, where the program had not placed it: a
// window still there when it shows is placed again once its size is known.
constexpr char kPlacedForItsMonitor[] = "pellandraPlacedForItsMonitor";

// The windows a person works in: dialogs, main windows and the windows made for a parent. Menus,
// full-screen windows, windows shown without taking the keyboard and widgets shown on their own
// place themselves.
bool openingMonitorApplies(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  const bool kind = qobject_cast<const QDialog*>(&window) || qobject_cast<const QMainWindow*>(&window) ||
                    window.parentWidget();
  return kind && window.isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
         !(window.windowState() & Qt::WindowFullScreen) &&
         !window.testAttribute(Qt::WA_ShowWithoutActivating) &&
         !window.testAttribute(Qt::WA_DontShowOnScreen);
}

QScreen* monitorOf(const QWidget* window) {
  if (!window || !window->isVisible()) return nullptr;
  if (const QWindow* handle = window->windowHandle()) return handle->screen();
  return window->screen();
}

// The window the organiser works in, for a window that comes from none: the desk's for the hall's.
const QWidget* workedInWindow(const QWidget& opening) {
  for (QWidget* candidate : {QApplication::activeWindow(), QApplication::activeModalWidget()})
    if (candidate && candidate != &opening && candidate->isVisible()) return deskWindowOf(candidate);
  for (QWidget* candidate : QApplication::topLevelWidgets())
    if (candidate != &opening && candidate->isVisible() && openingMonitorApplies(*candidate))
      return candidate;
  return nullptr;
}

// How far a window's contents stand from its frame's corner, as the window manager framed
// `framed`; none for a window not framed.
QPoint frameOffsetOf(const QWidget* framed) {
  return framed ? framed->geometry().topLeft() - framed->pos() : QPoint();
}

// Centres `window` over `over`, its frame inside `area` and its size bounded by it. A top-level
// window is moved by its frame's corner, which a window not shown yet takes to be as far from its
// contents as `frameOffset`, as Qt takes it for its dialogs.
void centreOver(QWidget& window, const QRect& over, const QRect& area, QPoint frameOffset) {
  const QRect room = area.adjusted(frameOffset.x(), frameOffset.y(), -frameOffset.x(), -frameOffset.x());
  QRect placed(QPoint(), window.size().boundedTo(room.size()));
  placed.moveCenter(over.center());
  placed.moveLeft(std::clamp(placed.left(), room.left(), room.right() + 1 - placed.width()));
  placed.moveTop(std::clamp(placed.top(), room.top(), room.bottom() + 1 - placed.height()));
  window.move(placed.topLeft() - frameOffset);
}

} // namespace

QScreen* openingMonitor(const QWidget& window) {
  if (const QWidget* parent = window.parentWidget(); parent && parent->window()->isVisible())
    return monitorOf(parent->window());
  if (QScreen* screen = monitorOf(workedInWindow(window))) return screen;
  return QGuiApplication::primaryScreen();
}

void openOnItsMonitor(QWidget& window) {
  if (!openingMonitorApplies(window)) return;
  QWindow* handle = window.windowHandle();
  // A window on screen stays where the organiser has put it.
  if (handle && handle->isVisible()) return;
  QScreen* target = openingMonitor(window);
  if (!target) return;
  const QRect area = target->availableGeometry();
  const QVariant placedByRule = window.property(kPlacedForItsMonitor);
  const bool placedByProgram = window.testAttribute(Qt::WA_Moved) &&
                               !(placedByRule.isValid() && placedByRule.toPoint() == window.pos());
  // A place the program chose holds.
  if (placedByProgram) {
    if (placedByRule.isValid()) window.setProperty(kPlacedForItsMonitor, QVariant());
    return;
  }
  if (!window.testAttribute(Qt::WA_WState_Created)) {
    // Qt 6.4 makes a window on the primary monitor, or, once it was moved, on the monitor its
    // place lies on; a Wayland window takes that monitor's scale for its first frames, and the
    // compositor takes them for the window's size. The window is moved there.
    centreOver(window, area, area, {});
    window.setProperty(kPlacedForItsMonitor, window.pos());
    return;
  }
  // As it shows, the window stands over the window it comes from (Qt's dialogs did so for a
  // parent on the primary monitor, and a window manager left to itself may choose another).
  window.setProperty(kPlacedForItsMonitor, QVariant());
  if (handle->screen() != target) handle->setScreen(target);
  const QWidget* from = window.parentWidget() ? window.parentWidget()->window() : workedInWindow(window);
  const bool over = from && monitorOf(from) == target;
  centreOver(window, over && window.parentWidget() ? from->geometry() : area, area, frameOffsetOf(from));
}

QMargins openersFrame(const QWidget& window) {
  const QWidget* from = window.parentWidget() ? window.parentWidget()->window() : workedInWindow(window);
  if (!from || !from->isVisible()) return {};
  const QRect whole = from->frameGeometry(), contents = from->geometry();
  return {contents.left() - whole.left(), contents.top() - whole.top(), whole.right() - contents.right(),
          whole.bottom() - contents.bottom()};
}

} // namespace platform
