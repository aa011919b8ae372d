#include "platform/ScanDetector.h"

#include "platform/Ean13.h"

#include <utility>

namespace platform {

namespace {
constexpr qsizetype kCodeDigits = 12;
constexpr qsizetype kWithCheckDigit = 13;
// Another game's code and the game's code right after it, from a reader that sends no Enter.
constexpr qsizetype kKeptDigits = kWithCheckDigit + kCodeDigits;

// A code's keys are judged by their whole spread, so that one late key (a busy bus) still counts.
bool atReadersPace(const QList<quint64>& stamps) {
  if (stamps.isEmpty() || stamps.contains(0) || stamps.back() < stamps.front()) return false;
  return stamps.back() - stamps.front() <= quint64(stamps.size() - 1) * kReaderMsAKey;
}

// How many of the last keys, `stamps` being theirs, came at a reader's pace.
qsizetype readersTail(const QList<quint64>& stamps) {
  for (qsizetype keys = stamps.size(); keys > 1; --keys)
    if (atReadersPace(stamps.sliced(stamps.size() - keys))) return keys;
  return 0;
}

bool isValidCode(const QString& digits, qsizetype end) {
  if (end < kWithCheckDigit || end > digits.size()) return false;
  const QString code = digits.sliced(end - kWithCheckDigit, kWithCheckDigit);
  return ean13::checkDigit(code.left(kCodeDigits)) == code.back().digitValue();
}

// Whether `run`, the digits a run ends with, is a code: it is taken out of the fields and
// reported (true), unless a free-text field keeps it.
bool takeCode(const QString& run, const QList<FieldContent>& contents, const QList<quint64>& stamps,
              int prefixKeys, ScanStep& step) {
  if (run.size() < kCodeDigits) {
    // A shorter code is the digits that came at a reader's pace, where it may not be typing.
    const qsizetype readers = readersTail(stamps);
    if (readers < kShortestCode || contents.contains(FieldContent::FreeText) ||
        contents.contains(FieldContent::Untyped))
      return false;
    step.read.append({run.right(readers), false});
    step.takeBack += int(readers) + (readers == run.size() ? prefixKeys : 0);
    return true;
  }
  const bool withCheckDigit = isValidCode(run, run.size());
  const qsizetype codeLength = withCheckDigit ? kWithCheckDigit : kCodeDigits;
  const QList<FieldContent> codeContents = contents.sliced(contents.size() - codeLength);
  const bool mayBeTyping =
      codeContents.contains(FieldContent::FreeText) || codeContents.contains(FieldContent::Untyped);
  if (mayBeTyping && !(withCheckDigit && atReadersPace(stamps.sliced(stamps.size() - codeLength))))
    return false;
  step.read.append(
      {withCheckDigit ? run.right(kWithCheckDigit).left(kCodeDigits) : run.right(kCodeDigits), false});
  step.takeBack += int(codeLength) + (codeLength == run.size() ? prefixKeys : 0);
  return true;
}

} // namespace

bool ScanDetector::isGameCode(const QString& twelveDigits) const {
  return !gameCode_.isEmpty() && twelveDigits.left(7) == gameCode_;
}

void ScanDetector::clearDigits() {
  digits_.clear();
  contents_.clear();
  stamps_.clear();
}

void ScanDetector::reportGameCode(ScanStep& step) {
  if (!gameCodeRead_.isEmpty()) step.read.append({std::exchange(gameCodeRead_, {}), true});
}

bool ScanDetector::endRunAt(qsizetype length, ScanStep& step, bool onlyAtACode) {
  const bool taken =
      takeCode(digits_.left(length), contents_.first(length), stamps_.first(length), prefixKeys_, step);
  // A person's digits run on: the digits after them may begin a reader's code.
  if (!taken && onlyAtACode) return false;
  prefixKeys_ = 0;
  digits_.remove(0, length);
  contents_.remove(0, length);
  stamps_.remove(0, length);
  return taken;
}

ScanStep ScanDetector::digit(QChar digit, FieldContent field, quint64 stampMs) {
  ScanStep step;
  // After the game's code a reader sends at most its check digit, then Enter: any other
  // digit begins another code or is typing, and the Enter after it is not the reader's.
  if (digit.digitValue() == std::exchange(checkDigit_, -1)) {
    step.swallow = true;
    return step;
  }
  gamesEnter_ = false;
  reportGameCode(step);
  if (std::exchange(prefix_, {}).size() == 2) { // "]" and a letter: this digit ends the prefix
    prefixKeys_ = 3;
    step.keep = true;
    return step;
  }
  digits_.append(digit);
  contents_.append(field);
  stamps_.append(stampMs);
  if (digits_.size() > kKeptDigits) {
    digits_.remove(0, 1);
    contents_.removeFirst();
    stamps_.removeFirst();
    prefixKeys_ = 0;
  }
  const qsizetype typed = digits_.size();
  if (typed >= kCodeDigits && isGameCode(digits_.right(kCodeDigits))) {
    const int prefixKeys = typed == kCodeDigits ? prefixKeys_ : 0;
    endRunAt(typed - kCodeDigits, step); // what was typed before it ends there
    // This digit is held back; the eleven before it (and a prefix) reached fields.
    step.swallow = true;
    step.takeBack += kCodeDigits - 1 + prefixKeys;
    step.gameCodeBegun = true;
    gameCodeRead_ = digits_;
    checkDigit_ = ean13::checkDigit(gameCodeRead_);
    gamesEnter_ = true;
    clearDigits();
    return step;
  }
  // Codes sent in one burst without Enter: a valid code at the start of the run, or after one
  // digit typed before it, ends where the next digit does not continue it. Of a code and a
  // digit before it that would both be valid, the first is taken once a second digit follows.
  if (typed == kWithCheckDigit + 1 && isValidCode(digits_, kWithCheckDigit) && !isValidCode(digits_, typed))
    endRunAt(kWithCheckDigit, step, true);
  else if (typed == kWithCheckDigit + 2 && isValidCode(digits_, kWithCheckDigit) &&
           endRunAt(kWithCheckDigit, step, true))
    ++step.takeBack; // the digit after it goes with it, as the next run's first
  else if (typed == kWithCheckDigit + 2 && isValidCode(digits_, typed - 1) && !isValidCode(digits_, typed))
    endRunAt(typed - 1, step, true);
  return step;
}

ScanStep ScanDetector::character(QChar character) {
  const bool letterOfPrefix = prefix_ == u"]" && character.isLetter();
  ScanStep step = letterOfPrefix ? ScanStep{} : endOfRun(false);
  prefix_ = letterOfPrefix ? prefix_ + character : character == u']' ? QString(character) : QString();
  step.keep = !prefix_.isEmpty();
  return step;
}

ScanStep ScanDetector::endOfRun(bool enter, quint64 stampMs) {
  ScanStep step;
  reportGameCode(step);
  // The Enter after a code's digits presses nothing, even where they stay as typed: after as
  // many digits as a card's code, or after a reader's run of any length.
  const bool asLongAsACode = digits_.size() >= kCodeDigits;
  const bool readersEnter = readersTail(QList<quint64>(stamps_) << stampMs) > kShortestCode;
  endRunAt(digits_.size(), step);
  step.swallow = enter && (gamesEnter_ || asLongAsACode || readersEnter);
  gamesEnter_ = false;
  prefix_.clear();
  checkDigit_ = -1;
  return step;
}

} // namespace platform
