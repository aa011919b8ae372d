#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

// One key of `c` going down or up (`type`), delivered to the window, which passes it to its
// focus widget ("\r" is Enter); `stampMs` is the time the window system stamped on it (0: none).
inline void sendKey(QWidget& window, QEvent::Type type, QChar c, quint64 stampMs = 0) {
  const int key = c == u'\r' ? int(Qt::Key_Return) : int(c.unicode());
  QKeyEvent event(type, key, Qt::NoModifier, QString(c));
  event.setTimestamp(stampMs);
  QCoreApplication::sendEvent(window.windowHandle(), &event);
}

// Types `text` as a keyboard-wedge reader does, each key down then up; stamped `msAKey` apart
// by the window system, or unstamped as keys sent within the program (0).
inline void typeAsReader(QWidget& window, const QString& text, quint64 msAKey = 0) {
  static quint64 stamp = 1000;
  for (QChar c : text) {
    stamp += msAKey;
    sendKey(window, QEvent::KeyPress, c, msAKey ? stamp : 0);
    sendKey(window, QEvent::KeyRelease, c, msAKey ? stamp : 0);
  }
  stamp += 1000; // the next keys come a moment later
}
