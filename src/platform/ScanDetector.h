#pragma once

#include <QString>

// What a keyboard-wedge reader types, told from a person's typing without looking at the
// time between keys (a loaded laptop delivers keys in bursts and pauses): a card's code is a
// run of at least twelve digits. A run ends with any other key or a click. A code's digits
// are taken back out of the fields they reached as soon as the run holds it: at its twelfth
// digit when it begins with the game's identifier, at its thirteenth when the last thirteen
// digits are an EAN-13 code with its check digit (of any game), at the run's end when the
// run holds twelve digits or more (its last twelve). Digits typed before the code stay; the
// rest of the run, and the Enter that ends it, reach no window.
namespace platform {

// What the filter does with one key.
struct ScanStep {
  bool swallow = false;   // the key reaches no window
  int takeBack = 0;       // how many of the last digits that reached fields leave them again
  QString code;           // the twelve digits of a code just recognised, else empty
  bool ofTheGame = false; // the code is one of the current game's cards
};

class ScanDetector {
public:
  // The current game's seven-digit identifier, compared trimmed; empty matches no game.
  void setGameCode(const QString& code) { gameCode_ = code.trimmed(); }

  // A digit typed.
  ScanStep digit(QChar digit);
  // The run ends: with Enter (`enter`), another key or a click.
  ScanStep endOfRun(bool enter);
  // Forgets the digits typed; the rest of a code already recognised is still held back.
  void clearDigits() { digits_.clear(); }

private:
  ScanStep recognised(const QString& twelveDigits, int typedDigits);

  QString gameCode_;
  QString digits_;        // the run's last thirteen digits at most, since its last code
  bool heldBack_ = false; // the run held a code: its further digits and its Enter are held back
};

} // namespace platform
