#pragma once

#include <QString>

#include <algorithm>

// The EAN-13 symbol: check digit, the module pattern (guard bars, the three code sets
// chosen by the first digit's parity) and the symbol's geometry in modules.
namespace platform::ean13 {

// The check digit of 12 digits, or -1 when the text is not 12 digits.
int checkDigit(const QString& twelve);
// The 13 digits: 12 digits and their check digit; empty when the text is not 12 digits.
QString complete(const QString& twelve);
// The 95 modules of a 13-digit code as '1' (bar) and '0' (space); empty when invalid.
QString modules(const QString& thirteen);

// Geometry in modules from the anchor (left, top): 11 modules of quiet zone each side of
// the bars, as readers need; the first digit stands in the one before the bars, a ">"
// marks the one after them, and the whole symbol is 13.1 mm high at 0.40 mm, so that it
// ends 0.4 mm short of a card frame 13.5 mm below its anchor.
inline constexpr double kQuietZone = 11;
inline constexpr double kBarsLeft = kQuietZone; // modules from the anchor to the first bar
inline constexpr double kBarHeight = 24;        // ordinary bars
inline constexpr double kGuardHeight = 26.5;    // guard bars reach into the digits
inline constexpr double kDigitTop = 25;         // top of the digits' line
inline constexpr double kDigitHeight = 7.75;    // height of the digits' line
inline constexpr double kSymbolWidth = kQuietZone + 95 + kQuietZone;
inline constexpr double kSymbolHeight = kDigitTop + kDigitHeight;

// How much shorter than its full height a symbol `length` long across its bars is, in the
// units of `length` at module width `m`: where there is no room, its bars are cut by that
// much and its digits raised as much, its width, modules and digits' size staying as they are.
inline double shortenedBy(double length, double m) { return std::max(0.0, kSymbolHeight * m - length); }

} // namespace platform::ean13
