#include "platform/windows/EnterRule.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace platform {

namespace {

bool isEnterForTheRule(const QKeyEvent& key) {
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
  return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Whether `window` is a dialog that names a default push button. Qt keeps the named one while
// another shows as the default, so any shown default means one is named.
bool windowNamesADefault(const QWidget* window) {
  if (!qobject_cast<const QDialog*>(window)) return false;
  for (const QPushButton* button : window->findChildren<QPushButton*>())
    if (button->isDefault() && button->window() == window) return true;
  return false;
}

} // namespace

void EnterRule::take(QAbstractButton& button) {
  if (!qobject_cast<QPushButton*>(&button) && !qobject_cast<QToolButton*>(&button)) return;
  if (auto* push = qobject_cast<QPushButton*>(&button)) push->setAutoDefault(false);
  button.installEventFilter(this);
}

bool EnterRule::eventFilter(QObject* watched, QEvent* event) {
  // A button being destroyed is a button no more: its last events reach it as a plain widget.
  auto* button = qobject_cast<QAbstractButton*>(watched);
  if (!button) return false;
  if (event->type() == QEvent::FocusIn) {
    // Qt's autoDefault shows the focused button as the default and gives the named one back as
    // the focus leaves; without a named default it would make the first focused one the default.
    if (auto* push = qobject_cast<QPushButton*>(button))
      push->setAutoDefault(windowNamesADefault(push->window()));
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (!isEnterForTheRule(key)) return false;
  if (!key.isAutoRepeat() && button->isEnabled() && button->isVisible()) button->click();
  return true;
}

} // namespace platform
