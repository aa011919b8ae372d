/*
 * Lets through one announced number at a time from any source and paces the automatic draw with
 * the shared timer. A drawn number sets stepRunning_ until announcementDone. announcementDone then
 * schedules the next automatic turn, or runs one that came due meanwhile. Refusals, cancel and
 * reset all read that same state. Also parses typed numbers and the automatic interval.
 */
#include "draw/TirageController.h"

#include <cmath>

namespace draw {

std::optional<int> parseTypedNumber(const QString& text, int ballCount) {
  const QString trimmed = text.trimmed();
  // At most three digits: "075" gives 75, while "0075" is refused.
  if (trimmed.isEmpty() || trimmed.size() > 3) return std::nullopt;
  for (QChar c : trimmed)
    if (!c.isDigit()) return std::nullopt;
  const int value = trimmed.toInt();
  if (value < 1 || value > ballCount) return std::nullopt;
  return value;
}

SecondsCheck checkAutoSeconds(const QString& text, int* milliseconds) {
  QString trimmed = text.trimmed();
  // A decimal comma is accepted: "2,5" gives 2500 ms.
  trimmed.replace(u',', u'.');
  bool ok = false;
  const double seconds = trimmed.toDouble(&ok);
  if (!ok || !std::isfinite(seconds)) return SecondsCheck::NotNumber;
  if (seconds < 1 || seconds > 200) return SecondsCheck::OutOfRange;
  if (milliseconds) *milliseconds = static_cast<int>(std::lround(seconds * 1000));
  return SecondsCheck::Ok;
}

TirageController::TirageController(DrawEngine& engine, DrawTimer& timer) : engine_(engine), timer_(timer) {}

std::optional<TirageController::Refusal> TirageController::refusalFor(DrawSource source) const {
  // Tested in this order, so a closed screen reports Closed even in the middle of an announcement.
  if (closed_) return Refusal::Closed;
  if (stepRunning_) return Refusal::StepRunning;
  if (source == DrawSource::Board && boardBlocked_) return Refusal::BoardBlocked;
  if (source != DrawSource::Automatic && autoState_ != AutoState::Off) return Refusal::Automatic;
  return std::nullopt;
}

TirageController::Request TirageController::run(DrawOutcome outcome) {
  Request request{Refusal::None, outcome};
  // Any outcome other than Accepted comes back as it is, with nothing announced.
  if (outcome.status != DrawOutcome::Accepted) return request;
  stepRunning_ = true;
  if (announce)
    announce(outcome);
  else
    announcementDone();
  return request;
}

TirageController::Request TirageController::requestRandom(DrawSource source) {
  if (const auto refusal = refusalFor(source)) return {*refusal, {}};
  return run(engine_.drawRandom());
}

TirageController::Request TirageController::requestChosen(int number, DrawSource source) {
  if (const auto refusal = refusalFor(source)) return {*refusal, {}};
  return run(engine_.drawChosen(number));
}

void TirageController::announcementDone() {
  if (!stepRunning_) return;
  stepRunning_ = false;
  if (closed_ || autoState_ != AutoState::Running) return;
  // A turn that fell due during the announcement is drawn now, without waiting a further interval.
  if (turnDue_)
    automaticTurn();
  else
    scheduleTurn();
}

void TirageController::setAutoState(AutoState state) {
  if (autoState_ == state) return;
  autoState_ = state;
  if (autoStateChanged) autoStateChanged(state);
}

void TirageController::scheduleTurn() {
  if (engine_.allDrawn()) {
    setAutoState(AutoState::Done);
    return;
  }
  timer_.start(intervalMs_, [this] { automaticTurn(); });
}

void TirageController::automaticTurn() {
  turnDue_ = false;
  if (closed_ || autoState_ != AutoState::Running) return;
  if (stepRunning_) {
    turnDue_ = true; // a number started before the automation is still being announced
    return;
  }
  // The turn of the last number says so before drawing it, so the window can show it in time.
  if (engine_.drawnCount() == engine_.ballCount() - 1) setAutoState(AutoState::Done);
  run(engine_.drawRandom());
  // A refused draw still schedules the next turn; the timer check keeps a schedule already made
  // inside run from starting twice.
  if (!stepRunning_ && autoState_ == AutoState::Running && !timer_.isActive()) scheduleTurn();
}

TirageController::AutoStart TirageController::startAutomatic(int intervalMs, int displayMs) {
  if (closed_ || autoState_ != AutoState::Off) return AutoStart::Refused;
  if (engine_.allDrawn()) return AutoStart::AllDrawn;
  intervalMs_ = intervalMs;
  displayMs_ = displayMs;
  setAutoState(AutoState::Running);
  if (!stepRunning_) scheduleTurn(); // else the first wait starts when that announcement ends
  return AutoStart::Started;
}

void TirageController::stopAutomatic() {
  timer_.stop();
  turnDue_ = false;
  setAutoState(AutoState::Off);
}

std::optional<CancelStatus> TirageController::cancel(int number) {
  if (closed_ || stepRunning_ || autoState_ != AutoState::Off) return std::nullopt;
  return engine_.cancel(number);
}

void TirageController::reset() {
  stopAutomatic();
  // Once the flag is cleared, a late announcementDone returns at once and resumes nothing.
  stepRunning_ = false;
  engine_.reset();
}

void TirageController::close() {
  stopAutomatic();
  // From here on every request, start, turn and cancel is refused.
  closed_ = true;
}

} // namespace draw
