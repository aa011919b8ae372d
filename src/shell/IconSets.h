#pragma once

#include <QColor>
#include <QImage>

// The three icon sets of the main window's commands, drawn by the program itself: set 0
// in outline, set 1 as white symbols on round coloured badges, set 2 as coloured symbols.
// Builds without any window.
namespace shell::icons {

constexpr int kSets = 3;

enum class Glyph {
  NewGame,
  CreateCards,
  Print,
  Distribution,
  Play,
  View,
  Message,
  Quit,
  Customise,
  Delete,
  Rename,
  Sale,
  Sheets,
  Poster,
  Raffle
};

// The picture of `glyph` in icon set `set` (0 to 2), `size` pixels square, on a
// transparent ground; the outline set draws in `ink`, the text colour of the theme.
QImage draw(int set, Glyph glyph, int size, const QColor& ink = QColor(0x26, 0x32, 0x38));

} // namespace shell::icons
