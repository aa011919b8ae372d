#pragma once

#include <QPoint>

#include <optional>

class QEvent;
class QMenu;
class QWidget;

namespace platform {

// A menu a click opens stands where the click was made. A busy program answers a click late, when
// the pointer may have gone on to where the person expects the menu's item: opened at the pointer,
// the menu would stand there, away from the click and under the next one. Opened from the keyboard
// (no click being answered), it stands below the control.
void popupAtClick(QMenu& menu, const QWidget& control);

// The application marks each mouse button event for as long as it is delivered: the click the
// answers to it (a button's clicked) are answering.
class ClickBeingAnswered {
public:
  explicit ClickBeingAnswered(const QEvent& event);
  ~ClickBeingAnswered();
  ClickBeingAnswered(const ClickBeingAnswered&) = delete;
  ClickBeingAnswered& operator=(const ClickBeingAnswered&) = delete;

private:
  bool marks_ = false;
  std::optional<QPoint> outer_;
};

} // namespace platform
