#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The 39 colour themes of the program: their names, the colours of the main window's home
// panel, and the palette every window takes from them. Builds without any window.
namespace shell::theme {

constexpr int kCount = 39;
constexpr int kDefault = 14; // "Gris Oscuro", the theme of a first start
constexpr int kFallback = 1; // "Agate", taken when a chosen theme cannot be applied

// The home panel of the intermediate layout: its background, the four step titles, the
// seven links, and for two themes the background of the title panels.
struct HomeColours {
  QColor background, titles, links;
  std::optional<QColor> titlePanels;
};

// What every window draws with. Dark themes put light text on dark surfaces, light themes
// the reverse; `accent` is the theme's own colour (its home panel).
struct Palette {
  bool dark = false;
  QColor window, windowText, base, alternateBase, text, button, buttonText, highlight, highlightedText,
      accent, border;
};

// Name of theme `index` (1 to 39); empty outside.
QString name(int index);
HomeColours homeColours(int index); // index 1 to 39
Palette palette(int index);         // index 1 to 39
// The style sheet that gives the program's widgets the look of `palette`.
QString styleSheet(const Palette& palette);

// The theme's index 1 to 39, comparing trimmed names; 0 when no name matches.
int RetourIndexSkn(const QString& themeName);

// The stored theme (AppliPresNv) when it is a whole number from 1 to 39.
std::optional<int> storedIndex();
// The theme to apply at start: the stored one, else the default; a stored value also
// writes AppliPres "-1", and the theme applied is written back with its name.
int ActivSkinsRegistre();
// Keeps `index` as the current theme (AppliPresNv and AppliPresNom).
void EcrireTheme(int index);
// After a theme that could not be applied: `index` becomes the current theme and
// AppliPres returns to "-1".
void EcrireThemeRepli(int index);

// Relative luminance and contrast ratio, as readable-text rules measure them.
double luminance(const QColor& colour);
double contrast(const QColor& a, const QColor& b);

} // namespace shell::theme
