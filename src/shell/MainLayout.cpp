/*
 * Pure calculations plus three setting reads, so the window's layout rules can be used and checked
 * without a window.
 */
#include "shell/MainLayout.h"

#include "shell/Settings.h"

#include <algorithm>

int DpiPercent(int dpi) {
  switch (dpi) {
  case 120: return 125;
  case 144: return 150;
  case 192: return 200;
  default: return 100;
  }
}

int DesktopDpi(double logicalDpi, double devicePixelRatio) { return qRound(logicalDpi * devicePixelRatio); }

// " 125 " gives 125; "0", "1000", "12.5" and "" all give 100.
int CorrectifDpi(const QString& typed) {
  bool whole = false;
  const int value = typed.trimmed().toInt(&whole);
  return whole && value >= 1 && value <= 999 ? value : 100;
}

// An empty value is written back as "I", so the next read finds it. An unknown value such as "X"
// gives nullopt and writes nothing.
std::optional<CommandLayout> LireAffBtnStdMen() {
  const QString value = shell::settings::MainCommandLayout.read();
  if (value.isEmpty()) {
    EcrireAffBtnStdMen(CommandLayout::Intermediate);
    return CommandLayout::Intermediate;
  }
  if (value == QLatin1String("S")) return CommandLayout::Standard;
  if (value == QLatin1String("M")) return CommandLayout::Menus;
  if (value == QLatin1String("I")) return CommandLayout::Intermediate;
  return std::nullopt;
}

void EcrireAffBtnStdMen(CommandLayout layout) {
  // Any layout other than Standard or Menus is stored as "I".
  const char* code = layout == CommandLayout::Standard ? "S" : layout == CommandLayout::Menus ? "M" : "I";
  shell::settings::MainCommandLayout.write(QString::fromLatin1(code));
}

bool LireBarreCdeGauche() { return shell::settings::LeftCommandBar.read(); }

bool LireBarreCdeHaut() { return shell::settings::TopCommandBar.read(); }

std::optional<int> StandardButtonsFontPoints(int width) {
  if (width > 1000) return 10;
  if (width < 1000) return 8;
  return std::nullopt;
}

// Example for 1000 x 800: blockHeight 360, h = (41400 / 10000) * 5 = 20, 90 % of the width is 900,
// ((900 - 20) / 4) * 4 = 880, blockWidth 900, top 400 - 360 = 40, left 50, giving (50, 40, 900,
// 360).
QRect IntermediateBlock(int width, int height) {
  const int blockHeight = height * 45 / 100;
  const int h = (blockHeight * 115 / 10000) * 5;
  // The width snaps to steps of four columns above a small base that grows with the height.
  const int blockWidth = std::max(0, h + ((width * 90 / 100 - h) / 4) * 4);
  // In very small panels the difference can reach 0 (height 1 gives 0 - 0), hence the floor of 1.
  const int top = std::max(1, height / 2 - blockHeight);
  return {(width - blockWidth) / 2, top, blockWidth, blockHeight};
}

// A block 900 wide with margin 10 gives (900 - 50) / 4 = 212; margins wider than a fifth of the
// block give 0, not a negative width.
int IntermediateColumnWidth(int blockWidth, int margin) { return std::max(0, (blockWidth - 5 * margin) / 4); }
