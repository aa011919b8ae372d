#include "platform/windows/BarcodeWedge.h"

#include "platform/Notices.h"
#include "platform/windows/CodeReader.h"
#include "platform/windows/MessageBoxNotices.h"
#include "platform/windows/ReaderFields.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace platform {

BarcodeWedge::BarcodeWedge(QWidget* window) : window_(window) {
  if (window) CodeReader::instance().add(this);
}

BarcodeWedge::~BarcodeWedge() { CodeReader::forget(this); }

void BarcodeWedge::setOtherGameNotice(const QString& title, const QString& text) {
  noticeTitle_ = title;
  noticeText_ = text;
}

namespace {

// The text field that has the focus in `window`: a line edit, or the one inside an
// editable list or a number box.
QLineEdit* focusedField(const QObject* window) {
  const QWidget* widget = widgetOfWindow(window);
  QWidget* focus = widget ? widget->focusWidget() : nullptr;
  if (!focus) return nullptr;
  if (auto* field = qobject_cast<QLineEdit*>(focus)) return field;
  return focus->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// What a key stands for in a code: a key of the number row is its digit and the key right of
// "P" is the prefix's "]", whatever the keyboard layout types there (a reader set for a US
// keyboard under a French layout types "&" for "1"); a key of the keypad is its digit whatever
// NumLock says (with NumLock off it types nothing: End, Down, ...), save when held down (a
// person's arrow repeating). X11 and Wayland give the key's xkb code, the same on every layout.
// Otherwise the character the key types; none for a key that types nothing (Shift, an arrow).
// `heldKey`: the key is a held key's repeat, which types what the key types and no reader's digit.
QChar readerCharacter(const QKeyEvent* key, bool heldKey) {
  const QString text = key->text();
  const bool withCommand = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  constexpr quint32 kXkbKeyOne = 10, kXkbKeyZero = 19, kXkbKeyRightBracket = 35;
  // The keypad's keys of 0 to 9.
  constexpr quint32 kXkbKeypad[] = {90, 87, 88, 89, 83, 84, 85, 79, 80, 81};
  const quint32 code = key->nativeScanCode();
  if ((key->modifiers() & Qt::KeypadModifier) && !withCommand && !heldKey)
    for (int digit = 0; digit < 10; ++digit)
      if (code == kXkbKeypad[digit]) return QChar(u'0' + digit);
#endif
  if (text.isEmpty()) return {};
  if (text.size() > 1) return QChar::ReplacementCharacter;
  if (text[0].isDigit() || withCommand) return text[0];
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  if (code >= kXkbKeyOne && code <= kXkbKeyZero) return QChar(u'0' + (code - kXkbKeyOne + 1) % 10);
  if (code == kXkbKeyRightBracket) return u']';
#endif
  return text[0];
}

bool isReaderDigit(QChar character) { return character >= u'0' && character <= u'9'; }

// Puts back what `field` held as an edit of its own, so that whatever follows its edits (a
// banner on the hall, a preview, a stored setting) follows it back too.
void putBackAsEdited(QLineEdit& field, const QString& text, int cursor) {
  if (field.text() != text) {
    field.selectAll();
    field.insert(text);
  }
  field.setCursorPosition(cursor);
}

} // namespace

// Before a digit reaches the field of `window` that has the focus, what the field holds is kept,
// to be put back should the digit turn out to be part of a code.
void BarcodeWedge::keepField(const QObject* window) {
  constexpr qsizetype kKept = 16; // the keys of a code that may reach fields, its prefix's included
  BeforeDigit before;
  if (QLineEdit* field = focusedField(window))
    before = {field, field->text(), field->cursorPosition(), {}, {}};
  if (const QWidget* widget = widgetOfWindow(window)) before.focus = widget->focusWidget();
  if (keepWindowState) before.putWindowBack = keepWindowState();
  typed_.append(std::move(before));
  if (typed_.size() > kKept) typed_.removeFirst();
}

bool BarcodeWedge::act(const ScanStep& step) {
  // Each field goes back to what it held before the first of the code's digits it took,
  // then the window to its state before the code's first digit.
  const qsizetype first = std::max<qsizetype>(0, typed_.size() - step.takeBack);
  QList<const QLineEdit*> putBack;
  for (qsizetype i = first; i < typed_.size(); ++i) {
    const BeforeDigit& before = typed_[i];
    if (!before.field || putBack.contains(before.field)) continue;
    putBack.append(before.field);
    putBackAsEdited(*before.field, before.text, before.cursor);
  }
  if (step.takeBack > 0 && first < typed_.size()) {
    const BeforeDigit before = typed_[first];
    typed_.clear();
    if (before.focus && before.focus->isVisible() && !before.focus->hasFocus())
      before.focus->setFocus(Qt::OtherFocusReason);
    if (before.putWindowBack) before.putWindowBack();
  }
  for (const ReadCode& code : step.read) {
    if (code.ofTheGame) {
      // Its keys are done: the focus goes back before the window acts, or the person's next key.
      if (focusBeforeCode_ && spareField_ && spareField_->window()->focusWidget() == spareField_)
        focusBeforeCode_->setFocus(Qt::OtherFocusReason);
      focusBeforeCode_ = nullptr;
      gameCodeRead(code.digits);
    } else {
      say(noticeTitle_, window_ ? noticeText_ : CodeReader::instance().droppedNotice(keyWindow_));
    }
  }
  if (step.gameCodeBegun && spareField_) {
    focusBeforeCode_ = spareField_->window()->focusWidget();
    spareField_->setFocus(Qt::OtherFocusReason);
  }
  return step.swallow;
}

// Said once the key that ended the run is handled, never from inside its delivery, in a box
// that blocks no window: the keys of a code that follows in the same burst reach the window
// before the box takes the focus, and the box after. The box goes over the window the organiser
// works in, as it stands then: a note that key closed may have left no window active meanwhile,
// and a box over none is one the window manager may keep behind the others.
void BarcodeWedge::say(const QString& title, const QString& text) {
  if (text.isEmpty()) return;
  QTimer::singleShot(0, this, [title, text, keyWindow = keyWindow_] {
    std::optional<BoxesOver> owner;
    if (QWidget* over = CodeReader::noticeOwner(keyWindow)) owner.emplace(over, BoxesOver::Over);
    notices().informationNote(text, title);
  });
}

void BarcodeWedge::gameCodeRead(const QString& twelveDigits) {
  constexpr quint64 kDoubleReadMs = 1000;
  const bool again = repeatIsOneRead_ && twelveDigits == lastGameCode_ && gameCodeTime_ &&
                     lastKeyTime_ >= *gameCodeTime_ && lastKeyTime_ - *gameCodeTime_ < kDoubleReadMs;
  lastGameCode_ = twelveDigits;
  gameCodeTime_ = lastKeyTime_;
  if (again) return;
  if (onBarcode)
    onBarcode(twelveDigits);
  else // a window that guards its fields and takes no code
    say(CodeReader::instance().noticeTitle(), CodeReader::instance().noticeText());
}

// What the detector makes of a key typed in `window`.
ScanStep BarcodeWedge::scan(ScanDetector& detector, const QObject* window, const QKeyEvent* key) const {
  if (isEnter(key)) return detector.endOfRun(true, key->timestamp());
  const QChar character = readersCharacter(key);
  if (isReaderDigit(character)) {
    const FieldContent content =
        key->text().isEmpty() ? FieldContent::Untyped : fieldContent(focusedField(window));
    // A held key's repeats come at a reader's pace, but from a person.
    return detector.digit(character, content, repeats_.heldRepeat(*key) ? 0 : key->timestamp());
  }
  // A key that types nothing does not break a run.
  return character.isNull() ? ScanStep{} : detector.character(character);
}

bool BarcodeWedge::readersUntypedKey(const QKeyEvent* key) const {
  return key->text().isEmpty() && isReaderDigit(readersCharacter(key)) && repeats_.atReadersPace(*key);
}

// A reader's double digit ("00") may come marked as a repeat; a held key's repeats are no
// reader's keys.
QChar BarcodeWedge::readersCharacter(const QKeyEvent* key) const {
  return readerCharacter(key, repeats_.heldRepeat(*key));
}

quint64 BarcodeWedge::keyTime(const QKeyEvent* key) {
  if (key->timestamp() != 0) return key->timestamp();
  if (!handlingClock_.isValid()) handlingClock_.start();
  return quint64(handlingClock_.elapsed());
}

bool BarcodeWedge::altF4() const {
  constexpr qint64 kMomentMs = 1500;
  return (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier) ||
         (sinceAltKey_.isValid() && sinceAltKey_.elapsed() < kMomentMs);
}

// A keypad's key that types nothing (NumLock off) may be a reader's first: it moves nothing (a
// list's row, a cursor) until the next key tells by its stamp, or until no reader's key came.
void BarcodeWedge::holdUntypedKey(QObject* window, const QKeyEvent& key) {
  constexpr int kLongestWaitMs = 100;
  untypedKey_.reset(key.clone());
  untypedKeyWindow_ = window;
  if (!untypedKeyTimer_) {
    untypedKeyTimer_ = new QTimer(this);
    untypedKeyTimer_->setSingleShot(true);
    connect(untypedKeyTimer_, &QTimer::timeout, this, [this] { letUntypedKeyThrough(); });
  }
  untypedKeyTimer_->start(kLongestWaitMs);
}

// The key held back was a person's: it reaches the window now, before the key that told so.
void BarcodeWedge::letUntypedKeyThrough() {
  if (untypedKeyTimer_) untypedKeyTimer_->stop();
  const std::unique_ptr<QKeyEvent> key = std::move(untypedKey_);
  if (!key || !untypedKeyWindow_) return;
  replaying_ = true;
  QCoreApplication::sendEvent(untypedKeyWindow_, key.get());
  replaying_ = false;
}

bool BarcodeWedge::handle(QObject* watched, QEvent* event) {
  if (replaying_) return false;
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
    keyWindow_ = widgetOfWindow(watched);
  switch (event->type()) {
  case QEvent::Close:
    if (window_ && event->spontaneous() && altF4()) {
      event->ignore();
      return true;
    }
    return false;
  case QEvent::MouseButtonPress:
    letUntypedKeyThrough();
    act(detector_.endOfRun(false));
    return false;
  case QEvent::KeyRelease: {
    // A key held back is let go unseen too: a field that acts when a key is let go (a
    // selection field) sees none of a code's keys.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Alt) sinceAltKey_.start();
    return heldKeys_.removeOne(key);
  }
  case QEvent::ShortcutOverride: {
    // An open list takes Enter here, before the key press: a key held back is held back here too.
    const auto* key = static_cast<QKeyEvent*>(event);
    ScanDetector ahead = detector_;
    if (!scan(ahead, watched, key).swallow && !readersUntypedKey(key)) return false;
    event->accept();
    return true;
  }
  case QEvent::KeyPress: break;
  default: return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  lastKeyTime_ = keyTime(key);
  if (key->key() == Qt::Key_Alt) sinceAltKey_.start();
  if (window_ && key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier)) return true;
  const bool digit = !isEnter(key) && isReaderDigit(readersCharacter(key));
  // A reader's keypad key with NumLock off moves no focus, cursor or selection: the one held
  // back before it was the reader's too.
  const bool readersUntyped = readersUntypedKey(key);
  if (readersUntyped)
    untypedKey_.reset();
  else
    letUntypedKeyThrough();
  const ScanStep step = scan(detector_, watched, key);
  repeats_.pressed(*key);
  const bool swallow = act(step) || readersUntyped;
  if ((digit || step.keep) && !step.swallow) keepField(watched); // before the key reaches the field
  if (swallow) heldKeys_.append(key->key());
  if (!swallow && digit && key->text().isEmpty()) {
    holdUntypedKey(watched, *key);
    return true;
  }
  return swallow;
}

} // namespace platform
