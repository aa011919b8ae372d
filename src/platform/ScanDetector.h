#pragma once

#include <QList>
#include <QString>

// What a keyboard-wedge reader types, told from a person's typing by the run of digits, and in a
// free-text field also by the time the window system stamped on each key (never by when the
// program handles it: a loaded laptop delivers keys in bursts and pauses): a card's code is a
// run of at least twelve digits. A run ends with Enter, any other key or a click; from a
// reader that sends no Enter, once its last thirteen digits form a valid code that the next
// digit does not continue, so that two codes sent in one burst are two runs.
// - The game's code is recognised as soon as the run's last twelve digits hold it: its digits
//   are taken back out of the fields they reached, and its check digit and the Enter that end
//   the run reach no window. It is reported once those keys are done: at its Enter, or at the
//   next key or click when the reader sends none.
// - Any other code is known only when its run ends: its last thirteen digits when they end
//   with their check digit, else its last twelve, so digits typed before it stay. A shorter run
//   (an EAN-8, a code no game knows) is a code once its keys came at a reader's pace: its digits
//   that did. Where one of
//   its digits reached a free-text field, a run of digits (a phone number) is what a person
//   typed and stays, unless it is a whole code (its check digit right) whose keys came at a
//   reader's pace; so is a run of keys that typed nothing (a person's arrows on the keypad).
//   Its Enter is held back in either case, so that a reader's Enter presses no button and
//   answers no question; so is the Enter that ends any run of digits at a reader's pace, however
//   short, while a person's Enter after typed digits acts.
// An AIM symbology identifier before a code ("]E0": "]", a letter, a digit) is part of the
// code: it leaves the field with the code's digits, and stays as typed when no code follows.
// Nothing is held back past the run's end.
namespace platform {

// The most a reader takes a key on average over a run of keys: readers send 1 to 35 ms a key
// (slow and Bluetooth ones 31-35); a person's run of digits comes at 80 to 200 ms a key, and a
// quick roll of a few keys averages well above this once the run holds four keys or more. A held
// key's repeats, which may come this fast, are no reader's keys.
inline constexpr quint64 kReaderMsAKey = 40;
// The fewest digits a reader's run holds: fewer, even at a reader's pace, are a person's roll
// of keys (a quantity and Enter).
inline constexpr qsizetype kShortestCode = 4;

// What the field a digit reaches holds: a number or a card selection, or free text; or none,
// its key typing nothing there (a keypad's with NumLock off), so that it counts as in free text.
enum class FieldContent { Number, FreeText, Untyped };

struct ReadCode {
  QString digits;         // the twelve of a card's code, or all of a shorter one
  bool ofTheGame = false; // one of the current game's cards
};

// What the filter does with one key.
struct ScanStep {
  bool swallow = false;       // the key reaches no window
  int takeBack = 0;           // how many of the last keys kept (digits, a prefix) leave the fields again
  bool keep = false;          // a key of a prefix, which reaches a field and may be taken back
  bool gameCodeBegun = false; // the game's code was just recognised: its keys still to come are the reader's
  QList<ReadCode> read;       // the codes whose keys are done, in the order they were typed
};

class ScanDetector {
public:
  // The current game's seven-digit identifier, compared trimmed; empty matches no game.
  void setGameCode(const QString& code) { gameCode_ = code.trimmed(); }

  // A digit typed, what the field it reaches holds, and the time in ms the window system
  // stamped on its key (0: none, a key sent within the program, never at a reader's pace).
  ScanStep digit(QChar digit, FieldContent field = FieldContent::Number, quint64 stampMs = 0);
  // A key that types another character: it ends the run, or begins or goes on with a prefix.
  ScanStep character(QChar character);
  // The run ends: with Enter (`enter`, stamped `stampMs`), another key or a click.
  ScanStep endOfRun(bool enter, quint64 stampMs = 0);
  // Forgets the digits typed; the game's code just read is still reported, its check digit and
  // Enter still held back.
  void clearDigits();

private:
  bool isGameCode(const QString& twelveDigits) const;
  // Ends the run after its first `length` digits, reporting the code they end with; the rest
  // begin the next run. `onlyAtACode`: a run that ends with no code goes on instead.
  bool endRunAt(qsizetype length, ScanStep& step, bool onlyAtACode = false);
  void reportGameCode(ScanStep& step);

  QString gameCode_;
  QString digits_;               // the run's digits since its last code, a code and the next one at most
  QList<FieldContent> contents_; // what the field each of them reached holds
  QList<quint64> stamps_;        // the time stamped on each of their keys
  QString gameCodeRead_;         // the game's code recognised, reported once its keys are done
  int checkDigit_ = -1;          // the check digit that may still follow it
  bool gamesEnter_ = false;      // the Enter that may still follow it is held back
  QString prefix_;               // the keys of a prefix typed so far, before the run's digits
  int prefixKeys_ = 0;           // the keys of the whole prefix that began the run, or none
};

} // namespace platform
