#pragma once

#include <QRect>
#include <QString>

#include <optional>

// The main window's layout rules that need no window: display correction, the layout of
// the central area chosen in the settings, the font switch of the standard buttons and
// the geometry of the intermediate layout.

// Percentage of a screen's DPI: 120 -> 125, 144 -> 150, 192 -> 200, anything else 100.
int DpiPercent(int dpi);
// The desktop's DPI: a scaled desktop reports 96 logical DPI and its scale as the device
// pixel ratio (150 %: 96 x 1.5 = 144); an unscaled one reports its DPI with a ratio of 1.
int DesktopDpi(double logicalDpi, double devicePixelRatio);
// The display correction typed on the options page: a whole number from 1 to 999, else 100
// (0 would lay nothing out).
int CorrectifDpi(const QString& typed);

// The three layouts of the central area (setting AffBtnStdMen "S", "M", "I").
enum class CommandLayout { Standard, Menus, Intermediate };
// The stored layout; a missing value writes "I" and answers the intermediate layout; any
// other value answers nothing (the layout stays as it is) and writes nothing.
std::optional<CommandLayout> LireAffBtnStdMen();
void EcrireAffBtnStdMen(CommandLayout layout);

// The command strip of the game-list panel is shown unless BarreCdeGauche is "F"; the top
// selection bar only when BarreCdeHaut is "O". Neither writes a default.
bool LireBarreCdeGauche();
bool LireBarreCdeHaut();

// Point size of the standard layout's large buttons for a window `width` pixels wide: 10
// above 1000, 8 below, unchanged (nothing) at exactly 1000.
std::optional<int> StandardButtonsFontPoints(int width);

// Intermediate layout in a panel of `width` x `height`: the block of four columns takes
// 90 % of the width and 45 % of the height, centred, its bottom at the panel's middle and
// its top never above 1.
QRect IntermediateBlock(int width, int height);
// Width of each of the four columns of a block `blockWidth` wide whose first column has
// the top margin `margin`.
int IntermediateColumnWidth(int blockWidth, int margin);
