#include "models/PresColour.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace models {

namespace {
struct NamedColour {
  const char* name;
  TColor value;
};
// The named colours the model files use (blue in the high byte), then the
// system colours: 0xFF000000 and the index of the desktop's colour.
constexpr NamedColour Named[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", 0xFF00000A},
    {"clActiveCaption", 0xFF000002},
    {"clAppWorkSpace", 0xFF00000C},
    {"clBackground", 0xFF000001},
    {"clBtnFace", 0xFF00000F},
    {"clBtnHighlight", 0xFF000014},
    {"clBtnShadow", 0xFF000010},
    {"clBtnText", 0xFF000012},
    {"clCaptionText", 0xFF000009},
    {"clDefault", kDefaultColour},
    {"clGradientActiveCaption", 0xFF00001B},
    {"clGradientInactiveCaption", 0xFF00001C},
    {"clGrayText", 0xFF000011},
    {"clHighlight", 0xFF00000D},
    {"clHighlightText", 0xFF00000E},
    {"clHotLight", 0xFF00001A},
    {"clInactiveBorder", 0xFF00000B},
    {"clInactiveCaption", 0xFF000003},
    {"clInactiveCaptionText", 0xFF000013},
    {"clInfoBk", 0xFF000018},
    {"clInfoText", 0xFF000017},
    {"clMenu", 0xFF000004},
    {"clMenuBar", 0xFF00001E},
    {"clMenuHighlight", 0xFF00001D},
    {"clMenuText", 0xFF000007},
    {"clNone", kNoColour},
    {"clScrollBar", 0xFF000000},
    {"cl3DDkShadow", 0xFF000015},
    {"cl3DLight", 0xFF000016},
    {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006},
    {"clWindowText", 0xFF000008},
};

constexpr TColor kSystemFlag = 0xFF000000;

struct SystemColour {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
  QRgb light; // the value of a light desktop theme, without an application palette
};
// By index of the system colour; the unused index 25 reads as the window colour.
constexpr std::array<SystemColour, 31> System{{
    {QPalette::Active, QPalette::Mid, 0xC8C8C8},             // scroll bar
    {QPalette::Active, QPalette::Dark, 0x000000},            // desktop
    {QPalette::Active, QPalette::Highlight, 0x99B4D1},       // active caption
    {QPalette::Inactive, QPalette::Midlight, 0xBFCDDB},      // inactive caption
    {QPalette::Active, QPalette::Window, 0xF0F0F0},          // menu
    {QPalette::Active, QPalette::Base, 0xFFFFFF},            // window
    {QPalette::Active, QPalette::Shadow, 0x646464},          // window frame
    {QPalette::Active, QPalette::WindowText, 0x000000},      // menu text
    {QPalette::Active, QPalette::Text, 0x000000},            // window text
    {QPalette::Active, QPalette::HighlightedText, 0x000000}, // caption text
    {QPalette::Active, QPalette::Mid, 0xB4B4B4},             // active border
    {QPalette::Inactive, QPalette::Light, 0xF4F7FC},         // inactive border
    {QPalette::Active, QPalette::Dark, 0xABABAB},            // application work space
    {QPalette::Active, QPalette::Highlight, 0x0078D7},       // highlight
    {QPalette::Active, QPalette::HighlightedText, 0xFFFFFF}, // highlighted text
    {QPalette::Active, QPalette::Button, 0xF0F0F0},          // button face
    {QPalette::Active, QPalette::Dark, 0xA0A0A0},            // button shadow
    {QPalette::Disabled, QPalette::Text, 0x6D6D6D},          // grey text
    {QPalette::Active, QPalette::ButtonText, 0x000000},      // button text
    {QPalette::Inactive, QPalette::WindowText, 0x000000},    // inactive caption text
    {QPalette::Active, QPalette::Light, 0xFFFFFF},           // button highlight
    {QPalette::Active, QPalette::Shadow, 0x696969},          // 3D dark shadow
    {QPalette::Active, QPalette::Midlight, 0xE3E3E3},        // 3D light
    {QPalette::Active, QPalette::ToolTipText, 0x000000},     // information text
    {QPalette::Active, QPalette::ToolTipBase, 0xFFFFE1},     // information background
    {QPalette::Active, QPalette::Base, 0xFFFFFF},            // unused
    {QPalette::Active, QPalette::Link, 0x0066CC},            // hot light
    {QPalette::Active, QPalette::Highlight, 0xB9D1EA},       // gradient of the active caption
    {QPalette::Inactive, QPalette::Midlight, 0xD7E4F2},      // gradient of the inactive caption
    {QPalette::Active, QPalette::Highlight, 0x0078D7},       // menu highlight
    {QPalette::Active, QPalette::Window, 0xF0F0F0},          // menu bar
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

QColor toQColor(TColor colour, const QPalette* system) {
  if (colour == kNoColour) return Qt::transparent;
  // The default colour of a model's element is that of the window it is drawn on.
  if (colour == kDefaultColour) colour = kSystemFlag | 5;
  if ((colour & 0xFF000000) == kSystemFlag) {
    const SystemColour& s = System[(colour & 0xFFFFFF) < System.size() ? colour & 0xFFFFFF : 5];
    return system ? system->color(s.group, s.role) : QColor(s.light);
  }
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QColor toQColor(TColor colour) {
  if (!qGuiApp) return toQColor(colour, nullptr);
  const QPalette palette = QGuiApplication::palette();
  return toQColor(colour, &palette);
}

TColor fromQColor(const QColor& colour) {
  return static_cast<TColor>(colour.red()) | static_cast<TColor>(colour.green()) << 8 |
         static_cast<TColor>(colour.blue()) << 16;
}

} // namespace models
