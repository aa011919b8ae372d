#pragma once

#include "draw/DrawEngine.h"
#include "draw/DrawTimer.h"

#include <QString>

#include <functional>
#include <optional>

// Who may draw, and when: the draw screen's buttons, boards and audience menu, and the
// automatic draw, all pass through here. One draw step runs at a time: from the request
// until the announcement of the number has ended, every other request is refused. The
// automatic draw waits on a timer between its turns, so nothing ever waits in a loop.
namespace draw {

enum class DrawSource {
  Button,   // the random-draw buttons and the audience screen's draw menu
  Typed,    // the number typed on the operator page
  Board,    // a number picked on the operator, full-screen or audience board
  Automatic // a turn of the automatic draw
};

enum class AutoState {
  Off,
  Running, // waiting for the next turn, or in a turn
  Done     // the last number is drawn (said as its turn starts); the manual controls stay off
           // until the operator stops it
};

// The typed number: a whole number from 1 to `ballCount` ("7", "07"), else nullopt ("7.", "7,0").
std::optional<int> parseTypedNumber(const QString& text, int ballCount = 90);

// The seconds of the automatic draw, from 1 to 200 (decimals with "." or ",").
enum class SecondsCheck { Ok, NotNumber, OutOfRange };
SecondsCheck checkAutoSeconds(const QString& text, int* milliseconds = nullptr);

class TirageController {
public:
  TirageController(DrawEngine& engine, DrawTimer& timer);

  DrawEngine& engine() { return engine_; }
  const DrawEngine& engine() const { return engine_; }

  // The window starts the announcement of each accepted number here and calls
  // announcementDone() when it has ended (within the call when nothing is animated).
  std::function<void(const DrawOutcome&)> announce;
  std::function<void(AutoState)> autoStateChanged;

  enum class Refusal {
    None,
    StepRunning,  // the previous number is still being announced
    Automatic,    // the automatic draw is on: manual draws wait until it is stopped
    BoardBlocked, // the draw preparation blocked drawing on the boards
    Closed        // the draw is closed: its results are written
  };
  struct Request {
    Refusal refusal = Refusal::None;
    DrawOutcome outcome; // meaningful when not refused
  };

  Request requestRandom(DrawSource source = DrawSource::Button);
  Request requestChosen(int number, DrawSource source);
  void announcementDone();
  bool stepRunning() const { return stepRunning_; }

  void setBoardBlocked(bool blocked) { boardBlocked_ = blocked; } // `DdeBlocStrGrd`
  bool boardBlocked() const { return boardBlocked_; }

  enum class AutoStart { Started, AllDrawn, Refused };
  // Draws one number every `intervalMs` after the previous announcement has ended;
  // `displayMs` is how long the announcement keeps the number on the full-screen page.
  AutoStart startAutomatic(int intervalMs, int displayMs);
  // Stops at once: a turn that is waiting draws nothing; a turn being announced ends.
  void stopAutomatic();
  AutoState autoState() const { return autoState_; }
  int intervalMs() const { return intervalMs_; }
  int displayMs() const { return displayMs_; }

  // Cancel one number (refused while a step or the automatic draw runs).
  std::optional<CancelStatus> cancel(int number);
  // A new game with the same cards: the automatic draw stops first.
  void reset();
  // Closing: the automatic draw stops and no number is drawn any more.
  void close();
  bool closed() const { return closed_; }

private:
  std::optional<Refusal> refusalFor(DrawSource source) const;
  Request run(DrawOutcome outcome);
  void setAutoState(AutoState state);
  void scheduleTurn();
  void automaticTurn();

  DrawEngine& engine_;
  DrawTimer& timer_;
  bool stepRunning_ = false;
  bool boardBlocked_ = false;
  bool closed_ = false;
  bool turnDue_ = false; // the timer fired while a step was still being announced
  AutoState autoState_ = AutoState::Off;
  int intervalMs_ = 0;
  int displayMs_ = 0;
};

} // namespace draw
