#include "platform/ScanDetector.h"

#include "platform/Ean13.h"

namespace platform {

namespace {
constexpr qsizetype kCodeDigits = 12;
constexpr qsizetype kWithCheckDigit = 13;
} // namespace

// `typedDigits` of the code reached fields, unless an earlier code of the run holds them back.
ScanStep ScanDetector::recognised(const QString& twelveDigits, int typedDigits) {
  ScanStep step;
  step.swallow = true;
  step.takeBack = heldBack_ ? 0 : typedDigits;
  step.code = twelveDigits;
  step.ofTheGame = !gameCode_.isEmpty() && twelveDigits.left(7) == gameCode_;
  heldBack_ = true;
  digits_.clear();
  return step;
}

ScanStep ScanDetector::digit(QChar digit) {
  digits_.append(digit);
  if (digits_.size() > kWithCheckDigit) digits_.remove(0, 1);
  const QString last12 = digits_.right(kCodeDigits);
  if (last12.size() == kCodeDigits && !gameCode_.isEmpty() && last12.left(7) == gameCode_)
    return recognised(last12, kCodeDigits - 1);
  if (digits_.size() == kWithCheckDigit &&
      ean13::checkDigit(digits_.left(kCodeDigits)) == digits_[12].digitValue())
    return recognised(digits_.left(kCodeDigits), kCodeDigits);
  ScanStep step;
  step.swallow = heldBack_;
  return step;
}

ScanStep ScanDetector::endOfRun(bool enter) {
  ScanStep step;
  if (digits_.size() >= kCodeDigits) step = recognised(digits_.right(kCodeDigits), kCodeDigits);
  step.swallow = enter && heldBack_;
  digits_.clear();
  heldBack_ = false;
  return step;
}

} // namespace platform
