#include "platform/windows/BarcodeWedge.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

namespace platform {

BarcodeWedge::BarcodeWedge() { QCoreApplication::instance()->installEventFilter(this); }

BarcodeWedge::~BarcodeWedge() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

namespace {

bool allDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Blanks and control characters off both ends.
QString trimmedOfControls(const QString& text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin].unicode() <= 0x20)
    ++begin;
  while (end > begin && text[end - 1].unicode() <= 0x20)
    --end;
  return text.mid(begin, end - begin);
}

// Removes from the end of `field` the first digits of the code that the scan typed there
// before it was recognised, as many as the field's length let in; what was typed before
// them stays.
void removeScanDigits(QLineEdit* field, const QString& twelveDigits) {
  if (!field) return;
  const QString text = field->text();
  for (qsizetype n = std::min<qsizetype>(11, text.size()); n > 0; --n)
    if (text.endsWith(QStringView(twelveDigits).left(n))) {
      field->setText(text.chopped(n));
      return;
    }
}

// The field that has the focus in the window the keys are typed in.
QLineEdit* focusedField(const QWindow* window) {
  if (!window) return nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->windowHandle() == window) return qobject_cast<QLineEdit*>(widget->focusWidget());
  return nullptr;
}

} // namespace

bool BarcodeWedge::addCharacter(QChar c) {
  typed_.append(c);
  if (typed_.size() > 12) typed_.remove(0, typed_.size() - 12);
  const QString code = trimmedOfControls(typed_);
  if (gameCode_.isEmpty() || code.size() != 12 || !allDigits(code) || code.left(7).trimmed() != gameCode_)
    return false;
  typed_.clear();
  removeScanDigits(focusedField(keyWindow_), code);
  if (spareField_) spareField_->setFocus(Qt::OtherFocusReason);
  if (onBarcode) onBarcode(code);
  return true;
}

bool BarcodeWedge::altF4() const {
  constexpr qint64 kMomentMs = 1500;
  return (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier) ||
         (sinceAltKey_.isValid() && sinceAltKey_.elapsed() < kMomentMs);
}

bool BarcodeWedge::eventFilter(QObject* watched, QEvent* event) {
  // A key reaches the filter once as the window receives it, then again for each widget
  // it is passed on to; only the window's delivery counts, so each character counts once.
  if (suspended_ || !qobject_cast<QWindow*>(watched)) return false;
  if (event->type() == QEvent::Close && event->spontaneous() && altF4()) {
    event->ignore();
    return true;
  }
  const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (keyEvent && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) sinceAltKey_.start();
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier)) return true;
  keyWindow_ = static_cast<QWindow*>(watched);
  for (QChar c : key->text())
    addCharacter(c);
  return false;
}

} // namespace platform
