#pragma once

#include "platform/ScanDetector.h"
#include "platform/windows/KeyRepeats.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QTimer;

// A keyboard-wedge scanner types the twelve digits of a card's code (the game's seven-digit
// identifier, then the five-digit card number), a check digit and Enter, as ordinary
// keystrokes. While this filter is installed it watches every key typed in the application
// and tells a scan from typing by the run of digits (ScanDetector), and in a free-text field
// also by the times the window system stamped on its keys, never by when they are handled: a
// code is taken back out of the fields its digits reached, and its other keys and its Enter
// reach no window, nor an open list. What the window changed as the digits were typed (a
// list's selection) is put back with the fields. The keys of the game's code still to come go
// to a spare field when there is one, and the focus goes back where it was once they are done;
// then the code is reported, so that a message it brings comes after the reader's Enter. A
// code of another game is said so once its run has ended, and is left as typed in a free-text
// field unless its keys came at a reader's pace; it never moves the focus. A run may go on in a message that
// took the focus meanwhile. The window's digits are read by the key pressed as well as by the character it
// types, so that a reader set for another keyboard layout, or typing on the keypad with NumLock off, still
// reads; a keypad's key that types nothing reaches the window only once the next key's stamp (or a
// moment without one) tells it was a person's, so that a reader's first key moves no list. Which
// fields hold free text, the reader asks `fieldContent`.
namespace platform {

class BarcodeWedge : public QObject {
public:
  // Registers `window` with the reader as a window that takes codes; a wedge without window
  // is the reader's own, for the windows that take none.
  explicit BarcodeWedge(QWidget* window);
  ~BarcodeWedge() override;
  QWidget* window() const { return window_; }
  // Whether its window acts on the game's code, rather than only guarding its fields.
  bool takesCodes() const { return bool(onBarcode); }

  // The current game's identifier; empty recognises no code as the game's.
  void setGameCode(const QString& code) { detector_.setGameCode(code); }
  void setSpareField(QWidget* field) { spareField_ = field; }
  // The message that a code of another game brings.
  void setOtherGameNotice(const QString& title, const QString& text);
  // `FBarcode`: every move empties it; a code read after a move is read again.
  void clear() {
    detector_.clearDigits();
    lastGameCode_.clear();
  }
  // The same code of the game read again within a second of the reader's keys (a double read)
  // is one read, however late a busy program gets to the second.
  void setRepeatIsOneRead(bool oneRead) { repeatIsOneRead_ = oneRead; }

  // The game's code read; without it, the game's code is said to be taken elsewhere.
  std::function<void(const QString& twelveDigits)> onBarcode;
  // Asked before each digit that may reach a field: the window's state that its fields' keys
  // change, kept as a function that puts it back. The one kept before a code's first digit is
  // called once the fields hold again what they held then, before `onBarcode`.
  std::function<std::function<void()>()> keepWindowState;

  // An event delivered to the window `watched`, given by the reader; true holds it back (the
  // keys of a scan, and Alt+F4 in a window that takes codes).
  bool handle(QObject* watched, QEvent* event);

private:
  // A field as it was before a digit was typed into it (none when no field had the focus), and
  // where the focus was (a keypad's key with NumLock off may move it).
  struct BeforeDigit {
    QPointer<QLineEdit> field;
    QString text;
    int cursor = 0;
    std::function<void()> putWindowBack;
    QPointer<QWidget> focus;
  };
  void keepField(const QObject* window);
  // A keypad's key that types nothing, stamped at a reader's pace after the key before.
  bool readersUntypedKey(const QKeyEvent* key) const;
  void holdUntypedKey(QObject* window, const QKeyEvent& key);
  void letUntypedKeyThrough();
  // The character a reader's key stands for, a keypad's digit with NumLock off included.
  QChar readersCharacter(const QKeyEvent* key) const;
  bool act(const ScanStep& step);
  void say(const QString& title, const QString& text);
  void gameCodeRead(const QString& twelveDigits);
  ScanStep scan(ScanDetector& detector, const QObject* window, const QKeyEvent* key) const;

  // The window manager turns Alt+F4 into a close request, which the application tells
  // from a click on a close box by the Alt key: held down, or pressed or let go a moment
  // ago (the request may come after the release, which the window manager may keep).
  bool altF4() const;
  QElapsedTimer sinceAltKey_;
  QPointer<QWidget> window_;
  ScanDetector detector_;
  QList<BeforeDigit> typed_; // one for each of the last digits typed, the last one last
  QPointer<QWidget> spareField_;
  QList<int> heldKeys_;                   // held back as they went down, not yet let go
  std::unique_ptr<QKeyEvent> untypedKey_; // a keypad's key that typed nothing, held back until the next key
  QPointer<QObject> untypedKeyWindow_;
  QTimer* untypedKeyTimer_ = nullptr;
  bool replaying_ = false;            // the key held back goes through
  QPointer<QWidget> focusBeforeCode_; // where the focus was when the game's code moved it to the spare field
  QString noticeTitle_, noticeText_;
  QPointer<QWidget> keyWindow_; // the window the last key or click came to: a notice is about it
  bool repeatIsOneRead_ = false;
  // When the reader typed the last key: the time the window system stamped on it, else (a key
  // sent within the program) when it was handled, by `handlingClock_`.
  quint64 keyTime(const QKeyEvent* key);
  QElapsedTimer handlingClock_;
  quint64 lastKeyTime_ = 0;
  KeyRepeats repeats_;
  QString lastGameCode_;
  std::optional<quint64> gameCodeTime_; // the last key of the game's code read last
};

} // namespace platform
