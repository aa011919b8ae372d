/*
 * Reads the stored window font, answering nullopt unless both a family and a whole point size
 * within kPoliceEcranMin..kPoliceEcranMax are stored, and writes a font's family and point size
 * back.
 */
#include "shell/ScreenFont.h"

#include "shell/Settings.h"

std::optional<QFont> LirePoliceEcran() {
  const QString family = shell::settings::ScreenFontFamily.read();
  const std::optional<int> points = shell::settings::ScreenFontSize.value();
  // For example, a stored size of 24, or a text such as "12pt", gives nullopt, so the desktop's
  // font stays.
  if (family.isEmpty() || !points || *points < kPoliceEcranMin || *points > kPoliceEcranMax)
    return std::nullopt;
  QFont font(family);
  font.setPointSize(*points);
  return font;
}

void EcrirePoliceEcran(const QFont& font) {
  shell::settings::ScreenFontFamily.write(font.family());
  shell::settings::ScreenFontSize.write(font.pointSize());
}
