/*
 * Wraps a single-shot QTimer whose timeout runs the callback stored by the latest start, if any.
 */
#include "draw/DrawTimer.h"

namespace draw {

QtDrawTimer::QtDrawTimer() {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (timeout_) timeout_();
  });
}

void QtDrawTimer::start(int milliseconds, std::function<void()> timeout) {
  timeout_ = std::move(timeout);
  timer_.start(milliseconds);
}

} // namespace draw
