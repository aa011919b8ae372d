#pragma once

// A splitter's handle dragged with the mouse, as the organiser does: its press, one move and its
// release, in the places the handle reads them from.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QSplitter>

inline void dragSplitterHandle(QSplitter& splitter, int handle, int by) {
  QSplitterHandle* grip = splitter.handle(handle);
  const QPointF from = QRectF(grip->rect()).center(), to = from + QPointF(by, 0);
  const auto send = [grip](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, grip->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}
