#include "platform/windows/WaylandSizeHints.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

const QWidget* widgetOf(const QWindow& window) {
  for (const QWidget* widget : QApplication::topLevelWidgets())
    if (widget->windowHandle() == &window) return widget;
  return nullptr;
}

// `largest` grown by `frame` along each side it bounds.
QSize withFrame(QSize largest, const QMargins& frame) {
  if (largest.width() < QWIDGETSIZE_MAX)
    largest.setWidth(std::min(largest.width() + frame.left() + frame.right(), QWIDGETSIZE_MAX));
  if (largest.height() < QWIDGETSIZE_MAX)
    largest.setHeight(std::min(largest.height() + frame.top() + frame.bottom(), QWIDGETSIZE_MAX));
  return largest;
}

bool sizesToldToWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Holds a window at its squeezed first size until the compositor has shown it, then gives it back
// its size, its least size and its layout's hold on it.
class FirstSizeHold : public QObject {
public:
  FirstSizeHold(QWidget& window, QSize first)
      : QObject(&window), window_(&window), first_(first), size_(window.size()), least_(window.minimumSize()),
        constraint_(window.layout() ? window.layout()->sizeConstraint() : QLayout::SetDefaultConstraint) {
    if (QLayout* layout = window.layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
    window.setMinimumSize(0, 0);
    window.resize(first);
    window.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return QObject::eventFilter(watched, event);
    // A size the program gives the window meanwhile (grown to hold its controls, as the draw
    // preparation grows once shown) is taken back with it: the program grew it from the squeezed
    // size, where it would have grown it from its own.
    if (event->type() == QEvent::Resize && window_->size() != first_) {
      size_ = size_.expandedTo(window_->size());
      window_->resize(first_);
    } else if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide) {
      window_->removeEventFilter(this);
      if (QLayout* layout = window_->layout()) layout->setSizeConstraint(constraint_);
      window_->setMinimumSize(least_);
      window_->resize(size_);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QPointer<QWidget> window_;
  QSize first_, size_, least_;
  QLayout::SizeConstraint constraint_;
};

} // namespace

void openSmallForTheFirstScale(QWidget& window) {
  if (!sizesToldToWayland() || !window.isWindow() || window.isMaximized() || window.isFullScreen() ||
      (window.windowType() != Qt::Window && window.windowType() != Qt::Dialog) ||
      window.testAttribute(Qt::WA_ShowWithoutActivating) || !window.windowHandle())
    return;
  const QScreen* monitor = window.windowHandle()->screen();
  const QScreen* first = QGuiApplication::screenAt(QPoint(0, 0));
  if (!monitor || !first || first == monitor) return;
  const qreal enlarged = first->devicePixelRatio() / monitor->devicePixelRatio();
  if (enlarged <= 1) return;
  // Three quarters of the room, enlarged, leaves the frame Qt draws around it in the room, and
  // mutter maximises a new window that takes most of its monitor.
  const QSize room = (monitor->availableGeometry().size() * 3 / 4 / enlarged).expandedTo(QSize(1, 1));
  if (room.width() >= window.width() && room.height() >= window.height()) return;
  new FirstSizeHold(window, window.size().boundedTo(room));
}

void tellLargestSizeWithFrame(QWindow& window) {
  if (!sizesToldToWayland()) return;
  // A window being hidden, or full screen, has no frame.
  const QMargins frame = window.frameMargins();
  if (frame.isNull()) return;
  const QWidget* widget = widgetOf(window);
  if (!widget) return;
  // The widget keeps its own largest size, which its layout sets again; the window's is the one
  // Qt tells the compositor.
  const QSize told = withFrame(widget->maximumSize(), frame);
  if (window.maximumSize() != told) window.setMaximumSize(told);
}

} // namespace platform
