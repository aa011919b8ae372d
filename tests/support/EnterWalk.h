#pragma once

#include "support/ReaderKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <memory>

// A control as a failure names it: its object name, else its class and text.
inline QString walkName(const QWidget* control) {
  if (!control) return QStringLiteral("nothing");
  if (!control->objectName().isEmpty()) return control->objectName();
  const auto* button = qobject_cast<const QAbstractButton*>(control);
  return QString::fromLatin1(control->metaObject()->className()) +
         (button ? QStringLiteral(" \"%1\"").arg(button->text()) : QString());
}

// What one Enter did: the control that had the focus, the buttons it clicked, where the focus
// went (empty: it stayed).
struct EnterStep {
  QString control;
  bool isButton = false; // a push or tool button, which takes Enter itself
  QStringList clicked;
  QString focusTo;

  // "control > clicked" as a failure names it, "-" for no click, "; focus > X" when it moved.
  QString row() const {
    QString row =
        control + QStringLiteral(" > ") + (clicked.isEmpty() ? QStringLiteral("-") : clicked.join(", "));
    if (!focusTo.isEmpty()) row += QStringLiteral("; focus > ") + focusTo;
    return row;
  }
  // The desktop's rule: a focused button's Enter clicks that button and no other; a list's or
  // a field's clicks none.
  bool followsTheRule() const { return clicked == (isButton ? QStringList{control} : QStringList{}); }
};

// Gives the focus in turn to each control of `window` that takes it by Tab, presses Enter
// there as the keyboard does, and records what it did. The buttons' own handlers are taken off
// first, so no click opens anything; what a control does itself with Enter (a field's handler,
// a button's menu) still runs, and a menu or list it opens is closed again.
inline QList<EnterStep> enterWalk(QWidget& window) {
  auto clicks = std::make_shared<QStringList>();
  QList<QPointer<QAbstractButton>> recorded;
  // Buttons a window makes as it shows or as a control's Enter fills it are taken too.
  const auto recordButtons = [&] {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (recorded.contains(button)) continue;
      recorded << button;
      QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
      QObject::connect(button, &QAbstractButton::clicked, button,
                       [clicks, button] { clicks->append(walkName(button)); });
    }
  };
  // A menu a button's Enter opens runs a loop of its own: closed from inside it.
  QTimer popupCloser;
  popupCloser.setInterval(0);
  QObject::connect(&popupCloser, &QTimer::timeout, [] {
    while (QWidget* popup = QApplication::activePopupWidget())
      popup->hide();
  });
  window.show();
  QList<EnterStep> steps;
  for (const QPointer<QWidget> control : window.findChildren<QWidget*>()) {
    if (!control || !control->isVisible() || !control->isEnabled() ||
        (control->focusPolicy() & Qt::TabFocus) == 0)
      continue;
    // A popup the last Enter opened late goes; a menu closed leaves no window active here.
    while (QWidget* popup = QApplication::activePopupWidget())
      popup->hide();
    QApplication::setActiveWindow(&window);
    control->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != control) continue;
    EnterStep step;
    step.control = walkName(control);
    step.isButton = qobject_cast<QPushButton*>(control) || qobject_cast<QToolButton*>(control);
    recordButtons();
    clicks->clear();
    popupCloser.start();
    sendKey(window, QEvent::KeyPress, u'\r');
    sendKey(window, QEvent::KeyRelease, u'\r');
    QApplication::processEvents();
    popupCloser.stop();
    step.clicked = *clicks;
    if (QApplication::focusWidget() != control) step.focusTo = walkName(QApplication::focusWidget());
    steps << step;
  }
  return steps;
}

// The rows of `steps` that break the desktop's rule for Enter, less the `allowed` ones (a
// window's named default).
inline QStringList enterFaults(const QList<EnterStep>& steps, const QSet<QString>& allowed = {}) {
  QStringList faults;
  for (const EnterStep& step : steps)
    if (!step.followsTheRule() && !allowed.contains(step.row())) faults << step.row();
  return faults;
}

// The rows of a walk over `window` that break the rule.
inline QStringList enterFaults(QWidget& window) { return enterFaults(enterWalk(window)); }
