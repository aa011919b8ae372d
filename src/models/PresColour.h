#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QPalette;

// Colours of the model files, as those files store them: the text of a
// 32-bit colour value 0x00BBGGRR, either a colour identifier ("clSilver") for the named
// colours or "$" followed by eight hexadecimal digits ("$00FCFCFC"). The table's system
// colours ("clBtnFace", "clWindow", "clNone"...) stand for the desktop's colours.
namespace models {

using TColor = quint32;

// The colour of `text`: an identifier (without regard to case), "$" and hexadecimal
// digits, or a decimal number; nothing when the text is none of those.
std::optional<TColor> StringToColor(const QString& text);
// The identifier of a named colour, else "$" and eight hexadecimal digits.
QString ColorToString(TColor colour);

// The colour "none" and the default colour of the table.
constexpr TColor kNoColour = 0x1FFFFFFF;
constexpr TColor kDefaultColour = 0x20000000;

// The colour to draw: a system colour of the table is the desktop's equivalent, taken
// from `system` (nullptr: a light theme's fixed values); "none" is transparent.
QColor toQColor(TColor colour, const QPalette* system);
// The same with the application's palette when there is an application.
QColor toQColor(TColor colour);
TColor fromQColor(const QColor& colour);

} // namespace models
