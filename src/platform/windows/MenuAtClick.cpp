#include "platform/windows/MenuAtClick.h"

#include <QMenu>
#include <QMouseEvent>

namespace platform {

namespace {

// Where the mouse button event being delivered was made, on the desktop.
std::optional<QPoint> clickAt;

bool isButtonEvent(const QEvent& event) {
  switch (event.type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick: return true;
  default: return false;
  }
}

} // namespace

ClickBeingAnswered::ClickBeingAnswered(const QEvent& event) : marks_(isButtonEvent(event)) {
  if (!marks_) return;
  outer_ = clickAt;
  clickAt = static_cast<const QMouseEvent&>(event).globalPosition().toPoint();
}

// A box opened while answering a click delivers its own clicks inside this one's.
ClickBeingAnswered::~ClickBeingAnswered() {
  if (!marks_) return;
  clickAt = outer_;
}

void popupAtClick(QMenu& menu, const QWidget& control) {
  menu.popup(clickAt.value_or(control.mapToGlobal(QPoint(0, control.height()))));
}

} // namespace platform
