#include "platform/windows/CodeReader.h"

#include "platform/windows/BarcodeWedge.h"
#include "platform/windows/MessageDialogWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

namespace platform {

namespace {

QPointer<CodeReader>& theCodeReader() {
  static QPointer<CodeReader> reader;
  return reader;
}

// A window that belongs to the one it opens from: an open list or menu, or a note that blocks
// no window (a code's message, which takes the focus), so that a reader's next code goes on there.
bool opensFromItsParent(const QWidget* window) {
  const bool note = qobject_cast<const QMessageBox*>(window) && window->windowModality() == Qt::NonModal;
  return window->parentWidget() && (note || window->windowType() == Qt::Popup);
}

// The window whose reading a key delivered to the top-level `window` belongs to.
QWidget* readingWindowOf(QWidget* window) {
  while (window && opensFromItsParent(window))
    window = window->parentWidget()->window();
  return window;
}

constexpr char kDeskWindowProperty[] = "pellandraDeskWindow";

} // namespace

QWidget* deskWindowOf(QWidget* window) {
  for (QWidget* shown = window; shown;
       shown = shown->parentWidget() ? shown->parentWidget()->window() : nullptr)
    if (const auto desk = shown->property(kDeskWindowProperty).value<QPointer<QWidget>>();
        desk && desk->isVisible())
      return desk;
  return window;
}

void setDeskWindow(QWidget& shown, QWidget* desk) {
  shown.setProperty(kDeskWindowProperty, QVariant::fromValue(QPointer<QWidget>(desk)));
}

QWidget* CodeReader::noticeOwner(QWidget* keyWindow) {
  QWidget* blocking = deskWindowOf(QApplication::activeModalWidget());
  QWidget* owner = readingWindowOf(keyWindow);
  if (!owner) return blocking;
  owner = deskWindowOf(owner);
  return blocking && blocking != owner ? blocking : owner;
}

const QString& CodeReader::droppedNotice(QWidget* keyWindow) const {
  const QWidget* window = readingWindowOf(keyWindow);
  const bool message =
      qobject_cast<const QMessageBox*>(window) || qobject_cast<const MessageDialogWindow*>(window);
  if (!message || !window->parentWidget()) return noticeText_;
  for (const BarcodeWedge* taker : takers_)
    if (taker->takesCodes() && taker->window() &&
        taker->window()->window() == window->parentWidget()->window())
      return overMessageText_;
  return noticeText_;
}

QWidget* widgetOfWindow(const QObject* window) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->windowHandle() == window) return widget;
  return nullptr;
}

CodeReader::CodeReader()
    : QObject(QCoreApplication::instance()), dropper_(std::make_unique<BarcodeWedge>(nullptr)) {
  QCoreApplication::instance()->installEventFilter(this);
}

CodeReader::~CodeReader() = default;

CodeReader& CodeReader::instance() {
  if (!theCodeReader()) theCodeReader() = new CodeReader;
  return *theCodeReader();
}

void CodeReader::forget(BarcodeWedge* wedge) {
  if (theCodeReader()) theCodeReader()->takers_.removeAll(wedge);
}

void CodeReader::setNotice(const QString& title, const QString& text, const QString& overMessageText) {
  noticeTitle_ = title;
  noticeText_ = text;
  overMessageText_ = overMessageText;
  dropper_->setOtherGameNotice(title, text);
}

bool CodeReader::eventFilter(QObject* watched, QEvent* event) {
  // An event reaches the filter once as the window receives it, then again for each widget
  // it is passed on to; only the window's delivery counts, so each key counts once.
  if (!qobject_cast<QWindow*>(watched)) return false;
  switch (event->type()) {
  case QEvent::MouseButtonPress: {
    // A click anywhere ends every run; a window may act on it and close another.
    QList<QPointer<BarcodeWedge>> wedges(takers_.begin(), takers_.end());
    wedges.append(dropper_.get());
    for (const QPointer<BarcodeWedge>& wedge : wedges)
      if (wedge) wedge->handle(watched, event);
    return false;
  }
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
  case QEvent::ShortcutOverride:
  case QEvent::Close: break;
  default: return false;
  }
  const QWidget* window = readingWindowOf(widgetOfWindow(watched));
  for (BarcodeWedge* taker : takers_)
    if (window && taker->window() && taker->window()->window() == window)
      return taker->handle(watched, event);
  return on_ && dropper_->handle(watched, event);
}

} // namespace platform
