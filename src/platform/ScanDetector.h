#pragma once

#include <QList>
#include <QString>

// What a keyboard-wedge reader types, told from a person's typing without looking at the
// time between keys (a loaded laptop delivers keys in bursts and pauses): a card's code is a
// run of at least twelve digits. A run ends with any other key or a click.
// - The game's code acts as soon as the run's last twelve digits hold it: its digits are
//   taken back out of the fields they reached, and its check digit and the Enter that end
//   the run reach no window.
// - Any other code is known only when the run ends: its last thirteen digits when they end
//   with their check digit, else its last twelve, so digits typed before it stay. It is
//   taken out and said only when none of its digits reached a free-text field: there a run
//   of digits (a phone number) is what the person typed, and stays. Its Enter is held back
//   in either case, so that a reader's Enter presses no button.
// Nothing is held back past the run's end.
namespace platform {

// What the field a digit reaches holds: a number or a card selection, or free text.
enum class FieldContent { Number, FreeText };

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

  // A digit typed, and what the field it reaches holds.
  ScanStep digit(QChar digit, FieldContent field = FieldContent::Number);
  // The run ends: with Enter (`enter`), another key or a click.
  ScanStep endOfRun(bool enter);
  // Forgets the digits typed; the check digit and Enter of the game's code just read are still held back.
  void clearDigits();

private:
  bool isGameCode(const QString& twelveDigits) const;

  QString gameCode_;
  QString digits_;               // the run's last thirteen digits at most, since its last code
  QList<FieldContent> contents_; // what the field each of them reached holds
  int checkDigit_ = -1;          // the check digit that may still follow the game's code just read
  bool gamesEnter_ = false;      // the Enter that may still follow it is held back
};

} // namespace platform
