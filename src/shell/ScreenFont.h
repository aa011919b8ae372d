#pragma once

#include <QFont>

#include <optional>

// The font of the program's windows, chosen on the main window's Display tab and kept in
// the settings (PoliceEcran: the family, PoliceEcranTaille: the size in points). With
// nothing stored, or a size that is not a whole number from 6 to 20, the desktop's font
// stays.
std::optional<QFont> LirePoliceEcran();
void EcrirePoliceEcran(const QFont& font);

// The sizes offered, in points.
constexpr int kPoliceEcranMin = 6;
constexpr int kPoliceEcranMax = 20;
