#include "platform/ScanDetector.h"

#include "platform/Ean13.h"

#include <utility>

namespace platform {

namespace {
constexpr qsizetype kCodeDigits = 12;
constexpr qsizetype kWithCheckDigit = 13;
} // namespace

bool ScanDetector::isGameCode(const QString& twelveDigits) const {
  return !gameCode_.isEmpty() && twelveDigits.left(7) == gameCode_;
}

void ScanDetector::clearDigits() {
  digits_.clear();
  contents_.clear();
}

ScanStep ScanDetector::digit(QChar digit, FieldContent field) {
  ScanStep step;
  // After the game's code a reader sends at most its check digit, then Enter: any other
  // digit is typing, and the Enter after it is not the reader's.
  if (digit.digitValue() == std::exchange(checkDigit_, -1)) {
    step.swallow = true;
    return step;
  }
  gamesEnter_ = false;
  digits_.append(digit);
  contents_.append(field);
  if (digits_.size() > kWithCheckDigit) {
    digits_.remove(0, 1);
    contents_.removeFirst();
  }
  const QString last12 = digits_.right(kCodeDigits);
  if (last12.size() < kCodeDigits || !isGameCode(last12)) return step;
  // This digit is held back; the eleven before it reached fields.
  step.swallow = true;
  step.takeBack = kCodeDigits - 1;
  step.code = last12;
  step.ofTheGame = true;
  checkDigit_ = ean13::checkDigit(last12);
  gamesEnter_ = true;
  clearDigits();
  return step;
}

ScanStep ScanDetector::endOfRun(bool enter) {
  ScanStep step;
  // The Enter after a code's digits presses nothing, even where they stay as typed.
  const bool asLongAsACode = digits_.size() >= kCodeDigits;
  if (asLongAsACode) {
    const bool withCheckDigit = digits_.size() == kWithCheckDigit &&
                                ean13::checkDigit(digits_.left(kCodeDigits)) == digits_.back().digitValue();
    const qsizetype length = withCheckDigit ? kWithCheckDigit : kCodeDigits;
    if (!contents_.sliced(contents_.size() - length).contains(FieldContent::FreeText)) {
      step.code = withCheckDigit ? digits_.left(kCodeDigits) : digits_.right(kCodeDigits);
      step.takeBack = int(length);
    }
  }
  step.swallow = enter && (gamesEnter_ || asLongAsACode);
  clearDigits();
  gamesEnter_ = false;
  checkDigit_ = -1;
  return step;
}

} // namespace platform
