#pragma once

#include <QColor>
#include <QString>

#include <optional>

// Colours of the model files, as the original's platform writes them: the text of a
// 32-bit colour value 0x00BBGGRR, either a colour identifier ("clSilver") for the named
// colours or "$" followed by eight hexadecimal digits ("$00FCFCFC").
namespace models {

using TColor = quint32;

// The colour of `text`: an identifier (without regard to case), "$" and hexadecimal
// digits, or a decimal number; nothing when the text is none of those.
std::optional<TColor> StringToColor(const QString& text);
// The identifier of a named colour, else "$" and eight hexadecimal digits.
QString ColorToString(TColor colour);

QColor toQColor(TColor colour);
TColor fromQColor(const QColor& colour);

} // namespace models
