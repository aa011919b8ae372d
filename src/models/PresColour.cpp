#include "models/PresColour.h"

#include <array>

namespace models {

namespace {
struct NamedColour {
  const char* name;
  TColor value;
};
// The named colours of the original's colour table (blue in the high byte).
constexpr std::array<NamedColour, 20> Named{{
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
}};
} // namespace

std::optional<TColor> StringToColor(const QString& text) {
  const QString t = text.trimmed();
  for (const NamedColour& c : Named)
    if (t.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) return c.value;
  bool ok = false;
  if (t.startsWith(u'$')) {
    const QStringView digits = QStringView(t).mid(1);
    if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
    const TColor value = digits.toUInt(&ok, 16);
    return ok ? std::optional<TColor>(value) : std::nullopt;
  }
  const qint32 value = t.toInt(&ok);
  return ok ? std::optional<TColor>(static_cast<TColor>(value)) : std::nullopt;
}

QString ColorToString(TColor colour) {
  for (const NamedColour& c : Named)
    if (c.value == colour) return QLatin1String(c.name);
  return u'$' + QStringLiteral("%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

QColor toQColor(TColor colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

TColor fromQColor(const QColor& colour) {
  return static_cast<TColor>(colour.red()) | static_cast<TColor>(colour.green()) << 8 |
         static_cast<TColor>(colour.blue()) << 16;
}

} // namespace models
