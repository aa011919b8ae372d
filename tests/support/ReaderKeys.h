#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

// Types `text` as a keyboard-wedge reader does: each key is delivered to the window, which
// passes it to its focus widget ("\r" is Enter).
inline void typeAsReader(QWidget& window, const QString& text) {
  for (QChar c : text) {
    const int key = c == u'\r' ? int(Qt::Key_Return) : int(c.unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(window.windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(window.windowHandle(), &release);
  }
}
