#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <functional>

// A keyboard-wedge bar-code scanner types the twelve digits of a card's code (the game's
// seven-digit identifier, then the five-digit card number), a check digit and Enter, as
// ordinary keystrokes. While this filter is installed it watches every character typed in
// the application; at the twelfth digit of a code of the current game it takes the code's
// first digits back out of the field that had the focus, moves the focus to a spare field,
// so that the rest of the scan lands there, and reports the code.
namespace platform {

class BarcodeWedge : public QObject {
public:
  BarcodeWedge(); // installs itself as an application event filter
  ~BarcodeWedge() override;

  // The current game's identifier; empty recognises nothing.
  void setGameCode(const QString& code) { gameCode_ = code.trimmed(); }
  void setSpareField(QWidget* field) { spareField_ = field; }
  // While a draw runs the reader ignores every key, Alt+F4 included.
  void setSuspended(bool suspended) { suspended_ = suspended; }
  void clear() { typed_.clear(); } // `FBarcode`: every move empties it
  const QString& typed() const { return typed_; }

  std::function<void(const QString& twelveDigits)> onBarcode;

  // One character typed; true when it completed a code of the game.
  bool addCharacter(QChar c);

  // Sees every event of the application; refuses only Alt+F4 while listening.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The window manager turns Alt+F4 into a close request, which the application tells
  // from a click on a close box by the Alt key: held down, or pressed or let go a moment
  // ago (the request may come after the release, which the window manager may keep).
  bool altF4() const;
  QElapsedTimer sinceAltKey_;
  QString gameCode_;
  QString typed_; // the last twelve characters are all that is ever looked at
  QPointer<QWidget> spareField_;
  QPointer<QWindow> keyWindow_; // the window the last key was typed in
  bool suspended_ = false;
};

} // namespace platform
