/*
 * Gives each theme index from 1 to kCount a fixed row of home-panel colours and a light or dark
 * tone, and turns that row into a full window palette and a style sheet. The palette is built by
 * mixing the accent toward black or white and then by untilContrast, which uses the luminance and
 * contrast functions at the end of the file to darken a colour until text on it reads. The
 * settings functions keep the stored theme index and its name together: ActivSkinsRegistre reads
 * the index through storedIndex, falls back to kDefault, and writes the result back through
 * EcrireTheme.
 */
#include "shell/Themes.h"

#include "shell/Settings.h"

#include <QtMath>

#include <array>

namespace shell::theme {

namespace {

enum class Tone { Light, Dark };

// One row per theme in index order, so row n - 1 is theme n; QColor::fromRgb ignores the unused
// top byte of each QRgb, so the colours come out opaque.
struct Entry {
  const char* name;
  QRgb background, titles, links;
  QRgb titlePanels; // 0: the title panels keep their colour
  Tone tone;
};

// The home panel's colours are the ones organisers know each theme by; the tone decides
// whether the windows around it are drawn light or dark.
constexpr std::array<Entry, kCount> kThemes = {{
    {"Agate", 0x7388C5, 0x7091F6, 0x7091F6, 0, Tone::Light},
    {"Anthracite", 0x50585A, 0x000000, 0x000000, 0, Tone::Dark},
    {"Black", 0xB3BBC2, 0xFFFFFF, 0xFFFFFF, 0, Tone::Dark},
    {"Bleu Ciel", 0x0396DA, 0x015093, 0x015093, 0, Tone::Light},
    {"Bleu Clair", 0x91ACD1, 0x39A9F1, 0x39A9F1, 0, Tone::Light},
    {"Bleu Horizon", 0x5E8CB8, 0x5E8CB8, 0x5E8CB8, 0, Tone::Light},
    {"Bleu Neige", 0x003667, 0x003667, 0x003667, 0, Tone::Dark},
    {"Calcedoine", 0x6A93DE, 0x6A93DE, 0x6A93DE, 0, Tone::Light},
    {"Casa Beijing", 0xFA9F02, 0x0000FF, 0x0000FF, 0, Tone::Light},
    {"Celeste Azur", 0xF0F0F0, 0x000000, 0x0000FF, 0, Tone::Light},
    {"Celestine", 0x598DD3, 0x0000FF, 0x0000FF, 0, Tone::Light},
    {"Fluorine", 0x1EA0F7, 0x0000FF, 0x0000FF, 0, Tone::Light},
    {"Frescor", 0xBBCEE6, 0x0000FF, 0x0000FF, 0, Tone::Light},
    {"Gris Oscuro", 0x474747, 0x474747, 0x474747, 0, Tone::Dark},
    {"Happy", 0x8ECEF3, 0x0000FF, 0x0000FF, 0, Tone::Light},
    {"Kobalt", 0x00A9DA, 0x00A9DA, 0x00A9DA, 0, Tone::Light},
    {"Kodama", 0x008000, 0x008000, 0x008000, 0, Tone::Light},
    {"Koffee", 0x42383C, 0x42383C, 0x42383C, 0, Tone::Dark},
    {"Liege", 0x95683E, 0x800000, 0x800000, 0, Tone::Light},
    {"Lindo Azul", 0x1EA0F7, 0x0000FF, 0x0000FF, 0, Tone::Light},
    {"Lindo Verde", 0x077568, 0x077568, 0x077568, 0, Tone::Light},
    {"Lindo Vermelho", 0xD24726, 0xD24726, 0xD24726, 0, Tone::Light},
    {"Marron Sepia", 0x42383C, 0x42383C, 0x42383C, 0, Tone::Dark},
    {"Mont Blanc", 0xDFEAFA, 0x0000FF, 0x0000FF, 0, Tone::Light},
    {"Noche Clara", 0xDFEAFA, 0x0000FF, 0x0000FF, 0, Tone::Dark},
    {"Opale", 0x777974, 0x777974, 0x777974, 0, Tone::Dark},
    {"Persan Blue", 0x1EA0F7, 0x0000FF, 0x0000FF, 0, Tone::Light},
    {"Pierre Bleue", 0xF0F0F0, 0x000000, 0x0000FF, 0x0000FF, Tone::Light},
    {"Silver Blue", 0x1EA0F7, 0x0000FF, 0x0000FF, 0, Tone::Light},
    {"Tergal", 0x677EA3, 0x677EA3, 0x677EA3, 0, Tone::Light},
    {"Topaze", 0x1EA0F7, 0x0000FF, 0x0000FF, 0, Tone::Light},
    {"XP Blue", 0x1EA0F7, 0x0000FF, 0x0000FF, 0, Tone::Light},
    {"Zircone", 0xB9BED8, 0x000000, 0x000000, 0, Tone::Light},
    {"Zodiac_A", 0x6FA8F8, 0x0000FF, 0x0000FF, 0, Tone::Light},
    {"Zodiac_B", 0x81B2DB, 0x6396D9, 0x6396D9, 0x6396D9, Tone::Light},
    {"Zodiac_C", 0x77A7CF, 0x77A7CF, 0x77A7CF, 0, Tone::Light},
    {"Zodiac_D", 0x436ECC, 0x000000, 0x000000, 0, Tone::Light},
    {"Zodiac_E", 0x83A9C5, 0x000000, 0x000000, 0, Tone::Light},
    {"Zodiac_F", 0xAAB2BD, 0x000000, 0x000000, 0, Tone::Light},
}};

// Only a debug-build assertion checks the index, so homeColours and palette need an index from 1
// to kCount; name checks the range itself.
const Entry& entry(int index) {
  Q_ASSERT(index >= 1 && index <= kCount);
  return kThemes[static_cast<std::size_t>(index - 1)];
}

// Moves each channel linearly from a toward b and rounds it, and the result is opaque. For
// example, black mixed toward white at 0.45 gives round(255 × 0.45) = 115 per channel.
QColor mix(const QColor& a, const QColor& b, double towardB) {
  const auto channel = [towardB](int x, int y) { return qRound(x + (y - x) * towardB); };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// `colour` moved toward `target` in small steps until `against` reads on it at `ratio`.
QColor untilContrast(const QColor& colour, const QColor& target, const QColor& against, double ratio) {
  // The unmixed colour is tested first and returned unchanged if it already reaches the ratio;
  // otherwise the mix moves up by 0.05 until the ratio is met or the steps run out, so the result
  // can still fall short of `ratio`.
  QColor result = colour;
  for (double step = 0.05; contrast(result, against) < ratio && step <= 1.0; step += 0.05)
    result = mix(colour, target, step);
  return result;
}

// kInk is the text of light themes and kPaper the text of dark ones; both are slightly off pure
// black and white.
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0, 0, 0);
const QColor kInk(0x1B, 0x1B, 0x1B);
const QColor kPaper(0xEE, 0xEE, 0xEE);

} // namespace

QString name(int index) {
  return index >= 1 && index <= kCount ? QString::fromLatin1(entry(index).name) : QString();
}

// titlePanels stays empty when the row holds 0, so it is set only for Pierre Bleue and Zodiac_B.
HomeColours homeColours(int index) {
  const Entry& e = entry(index);
  HomeColours colours{QColor::fromRgb(e.background), QColor::fromRgb(e.titles), QColor::fromRgb(e.links), {}};
  if (e.titlePanels) colours.titlePanels = QColor::fromRgb(e.titlePanels);
  return colours;
}

// In both tones, highlight is the accent darkened until white text on it reaches 4.5:1. Dark: the
// window is the accent 45% toward black, darkened further until kPaper text reaches 11:1; for Gris
// Oscuro, 0x474747 becomes 0x272727, whose contrast with kPaper is about 12.9, so it is kept.
// Light: the window is the accent 85% toward white (Agate's 0x7388C5 gives 0xEAEDF6), and the
// border is darkened until it stands out at 2:1 against that window.
Palette palette(int index) {
  const Entry& e = entry(index);
  const QColor accent = QColor::fromRgb(e.background);
  Palette p;
  p.accent = accent;
  p.dark = e.tone == Tone::Dark;
  if (p.dark) {
    p.window = untilContrast(mix(accent, kBlack, 0.45), kBlack, kPaper, 11.0);
    p.windowText = p.text = p.buttonText = kPaper;
    p.base = mix(p.window, kBlack, 0.3);
    p.alternateBase = mix(p.window, kWhite, 0.06);
    p.button = mix(p.window, kWhite, 0.12);
    p.border = mix(p.window, kWhite, 0.3);
  } else {
    p.window = mix(accent, kWhite, 0.85);
    p.windowText = p.text = p.buttonText = kInk;
    p.base = kWhite;
    p.alternateBase = mix(accent, kWhite, 0.93);
    p.button = mix(accent, kWhite, 0.72);
    p.border = untilContrast(accent, kBlack, p.window, 2.0);
  }
  p.highlight = untilContrast(accent, kBlack, kWhite, 4.5);
  p.highlightedText = kWhite;
  return p;
}

// Placeholders: %1 window, %2 highlight (title bar and selected tab), %3 highlightedText, %4
// border, %5 button (status bar and header sections), %6 buttonText. The title-bar rules reach
// only widgets whose object name is sTitleBar1.
QString styleSheet(const Palette& p) {
  const auto hex = [](const QColor& c) { return c.name(QColor::HexRgb); };
  return QStringLiteral(
             "QMainWindow, QDialog { background: %1; }"
             "#sTitleBar1 { background: %2; }"
             "#sTitleBar1 QLabel, #sTitleBar1 QToolButton { color: %3; }"
             "#sTitleBar1 QToolButton:checked { background: %1; color: %6; border: 1px solid %4; "
             "border-radius: 3px; }"
             "QTabWidget::pane { border-top: 2px solid %2; }"
             "QTabBar::tab:selected { background: %2; color: %3; }"
             "QGroupBox { border: 1px solid %4; border-radius: 4px; margin-top: 1.1em; }"
             "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
             "QStatusBar { background: %5; border-top: 1px solid %4; }"
             "QHeaderView::section { background: %5; color: %6; border: 0; border-right: 1px solid %4; "
             "border-bottom: 1px solid %4; padding: 2px 4px; }")
      .arg(hex(p.window), hex(p.highlight), hex(p.highlightedText), hex(p.border), hex(p.button),
           hex(p.buttonText));
}

// Both names are trimmed, the comparison is case-sensitive and the first match wins; 0 is never a
// valid index, so callers can test for it.
int RetourIndexSkn(const QString& themeName) {
  const QString wanted = themeName.trimmed();
  for (int index = 1; index <= kCount; ++index)
    if (QString::fromLatin1(entry(index).name).trimmed() == wanted) return index;
  return 0;
}

// A value outside 1 to kCount counts as no value, so ActivSkinsRegistre then falls back to
// kDefault.
std::optional<int> storedIndex() {
  const std::optional<int> index = shell::settings::Theme.value();
  if (!index || *index < 1 || *index > kCount) return std::nullopt;
  return index;
}

// OldTheme is reset only when a theme was stored. The index is always written back with its name,
// so a stored 0 or 40 is replaced on disk by 14.
int ActivSkinsRegistre() {
  const bool stored = shell::settings::Theme.isSet();
  if (stored) shell::settings::OldTheme.write(-1);
  // A value that names no theme cannot be applied: the default takes its place.
  const int index = storedIndex().value_or(kDefault);
  EcrireTheme(index);
  return index;
}

// The index is written as given; name() returns an empty name for an index outside 1 to kCount.
void EcrireTheme(int index) {
  shell::settings::Theme.write(index);
  shell::settings::ThemeName.write(name(index));
}

// OldTheme is reset before the new theme is written.
void EcrireThemeRepli(int index) {
  shell::settings::OldTheme.write(-1);
  EcrireTheme(index);
}

// Each channel from 0 to 1 is linearised (small values divided by 12.92, the others raised to the
// power 2.4) and weighted, with green counting most, so black gives 0 and white gives 1.
double luminance(const QColor& colour) {
  const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The order of a and b does not matter; the ratio runs from 1 for equal colours to 21 for black
// against white, (1 + 0.05) / (0 + 0.05).
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace shell::theme
