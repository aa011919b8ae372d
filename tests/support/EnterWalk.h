#pragma once

#include "support/ReaderKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

// A control as a failure names it: its object name, else its class and text.
inline QString walkName(const QWidget* control) {
  if (!control->objectName().isEmpty()) return control->objectName();
  const auto* button = qobject_cast<const QAbstractButton*>(control);
  return QString::fromLatin1(control->metaObject()->className()) +
         (button ? QStringLiteral(" \"%1\"").arg(button->text()) : QString());
}

// Gives the focus in turn to each control of `window` that takes it by Tab, presses Enter
// there as the keyboard does, and answers "control > button" for each button that Enter
// clicked. The buttons' own handlers are taken off first, so no click opens anything; what a
// control does itself with Enter (a field's handler, opening its menu) still runs.
inline QStringList enterClicks(QWidget& window) {
  auto clicks = std::make_shared<QStringList>();
  auto focused = std::make_shared<QString>();
  QList<QPointer<QAbstractButton>> recorded;
  // Buttons a window makes as it shows or as a control's Enter fills it are taken too.
  const auto recordButtons = [&] {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (recorded.contains(button)) continue;
      recorded << button;
      QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
      QObject::connect(button, &QAbstractButton::clicked, button,
                       [clicks, focused, button] { clicks->append(*focused + " > " + walkName(button)); });
    }
  };
  window.show();
  QApplication::setActiveWindow(&window);
  for (const QPointer<QWidget> control : window.findChildren<QWidget*>()) {
    if (!control || !control->isVisible() || !control->isEnabled() ||
        (control->focusPolicy() & Qt::TabFocus) == 0)
      continue;
    control->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != control) continue;
    *focused = walkName(control);
    recordButtons();
    sendKey(window, QEvent::KeyPress, u'\r');
    sendKey(window, QEvent::KeyRelease, u'\r');
    QApplication::processEvents();
    // A control whose Enter opens its own menu or list: closed, so the next Enter is the window's.
    while (QWidget* popup = QApplication::activePopupWidget())
      popup->hide();
  }
  return *clicks;
}
