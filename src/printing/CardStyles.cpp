/*
 * Builds the 60 predefined card styles from five fonts, two number variants and six colour
 * schemes. It also builds the captions of the style list and the bar-code corner list. The style
 * table and the captions unpack the entry number through the same decompose, so caption i always
 * describes style i. Entry 0 stays a default style, captioned as no style.
 */
#include "printing/CardStyles.h"

#include "shell/InterfaceTexts.h"
#include "texts/CardStyles.h"

namespace {

struct StyleFont {
  const char* name;
  const char* file;
};
constexpr StyleFont kFonts[5] = {{"College", "Collegeb.ttf"},
                                 {"Go Long", "Golong.ttf"},
                                 {"Pop Warner", "Pop Warner.ttf"},
                                 {"Haettenschweiler", "Haettenschweiler.ttf"},
                                 {"Bodoni", "Bodoni.ttf"}};

struct Scheme {
  TextId name;
  QRgb Ccl, Mcl, Fcl;
};
constexpr Scheme kSchemes[6] = {{texts::StyleColourBlack, 0x808080, 0x969696, 0x000000},
                                {texts::StyleColourYellow, 0xFFFF99, 0xFFFF00, 0xFFCC00},
                                {texts::StyleColourBlue, 0xCCFFFF, 0x00CCFF, 0x0000FF},
                                {texts::StyleColourOrange, 0xFFCC99, 0xFFCC00, 0xFF6600},
                                {texts::StyleColourGreen, 0xCCFFCC, 0x99CC00, 0x008000},
                                {texts::StyleColourWhite, 0xFFFFFF, 0x969696, 0x000000}};

// Entry i = 1 + 10 c + 5 n + f: colour scheme c, number variant n (0 two numbers), font f.
struct Entry {
  int c, n, f;
};
// Example: i = 27 gives scheme 26 / 10 = 2 (blue), variant 26 % 10 / 5 = 1 (one number) and font
// 26 % 5 = 1 (Go Long). Checking back, 1 + 20 + 5 + 1 = 27.
Entry decompose(int i) { return {(i - 1) / 10, (i - 1) % 10 / 5, (i - 1) % 5}; }

} // namespace

const std::array<CardStyle, kStyleCount + 1>& StylesPreDef() {
  // The table is built once, on the first call. Entry 0 keeps the member defaults.
  static const auto table = [] {
    std::array<CardStyle, kStyleCount + 1> styles{};
    for (int i = 1; i <= kStyleCount; ++i) {
      const auto [c, n, f] = decompose(i);
      CardStyle& s = styles[i];
      s.NmPl = QString::fromLatin1(kFonts[f].name);
      s.NmFicPl = QString::fromLatin1(kFonts[f].file);
      s.NbElt = n == 0 ? 3 : 1;
      // Bodoni, font 4, gets 42 points; every other font gets 44.
      s.PlTG = f == 4 ? 42 : 44;
      // Only Go Long with two numbers starts its large number 200 units below the cell top; all
      // the others use 100.
      s.Rectif1 = f == 1 && n == 0 ? 200 : 100;
      s.Ccl = QColor(kSchemes[c].Ccl);
      s.Mcl = QColor(kSchemes[c].Mcl);
      s.Fcl = QColor(kSchemes[c].Fcl);
    }
    return styles;
  }();
  return table;
}

QStringList styleCaptions(const InterfaceTexts& texts) {
  QStringList captions{texts.text(texts::NoStyleApplied)};
  for (int i = 1; i <= kStyleCount; ++i) {
    const auto [c, n, f] = decompose(i);
    captions << QString::fromLatin1(kFonts[f].name) + QStringLiteral(" - ") +
                    texts.text(n == 0 ? texts::StyleTwoNumbers : texts::StyleOneNumber) +
                    QStringLiteral(" - ") + texts.text(kSchemes[c].name);
  }
  return captions;
}

QStringList barCodeCornerCaptions(const InterfaceTexts& texts) {
  QStringList captions;
  for (TextId corner : {texts::NoBarcodes, texts::BarcodesTopRight, texts::BarcodesTopLeft,
                        texts::BarcodesBottomRight, texts::BarcodesBottomLeft})
    captions << texts.text(corner);
  return captions;
}

QString barCodeCorner(int index) {
  static const char* const corners[] = {"", "HD", "HG", "BD", "BG"};
  // The order matches the captions: 1 is top right, 2 top left, 3 bottom right, 4 bottom left. Any
  // index outside 0 to 4 gives an empty code, meaning no codes.
  return index >= 0 && index < 5 ? QString::fromLatin1(corners[index]) : QString();
}
