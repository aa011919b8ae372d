#include "shell/ScreenFont.h"

#include "shell/SettingsStore.h"

namespace {
const QString kFamily = QStringLiteral("PoliceEcran");
const QString kSize = QStringLiteral("PoliceEcranTaille");
} // namespace

std::optional<QFont> LirePoliceEcran() {
  const QString family = LireValeurReg(kFamily);
  bool whole = false;
  const int points = LireValeurReg(kSize).toInt(&whole);
  if (family.isEmpty() || !whole || points < kPoliceEcranMin || points > kPoliceEcranMax) return std::nullopt;
  QFont font(family);
  font.setPointSize(points);
  return font;
}

void EcrirePoliceEcran(const QFont& font) {
  EcrireValeurReg(kFamily, font.family());
  EcrireValeurReg(kSize, QString::number(font.pointSize()));
}
