#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

// One key of `c` going down or up (`type`), delivered to the window, which passes it to its
// focus widget ("\r" is Enter).
inline void sendKey(QWidget& window, QEvent::Type type, QChar c) {
  const int key = c == u'\r' ? int(Qt::Key_Return) : int(c.unicode());
  QKeyEvent event(type, key, Qt::NoModifier, QString(c));
  QCoreApplication::sendEvent(window.windowHandle(), &event);
}

// Types `text` as a keyboard-wedge reader does, each key down then up.
inline void typeAsReader(QWidget& window, const QString& text) {
  for (QChar c : text) {
    sendKey(window, QEvent::KeyPress, c);
    sendKey(window, QEvent::KeyRelease, c);
  }
}
