#include "sales/SalePrinting.h"

#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "sales/GameCards.h"

namespace sales {

using namespace games::tcarte;

QStringList printLines(const QString& gamePath, const QStringList& cards) {
  QStringList lines;
  const platform::RecordFile file(gamePath, layout());
  const auto records = file.readAll();
  if (!records) return lines;
  for (const QString& card : cards) {
    const auto index = static_cast<std::size_t>(card.toULongLong());
    if (index == 0 || index >= records->size()) continue;
    const platform::Record& r = (*records)[index];
    if (!r.textBytes(LgnCarte).startsWith(card.toLatin1())) continue;
    lines.append(r.text(LgnCarte) + r.text(EtatCarte) + r.text(Coupon) + padded(r.text(InfA), 70) +
                 padded(r.text(InfB), 70) + padded(r.text(InfMA), 17) + padded(r.text(InfMB), 17));
  }
  return lines;
}

PrintMode printMode(const QString& InfImp) {
  if (InfImp.isEmpty() || InfImp == u"D") return PrintMode::Ask;
  if (InfImp == u"A") return PrintMode::Preview;
  if (InfImp == u"J") return PrintMode::Never;
  if (InfImp == u"S") return PrintMode::Direct;
  return PrintMode::Nothing;
}

namespace {

struct StyleFont {
  const char* name;
  const char* file;
};
constexpr StyleFont kFonts[] = {{"College", "Collegeb.ttf"},
                                {"Go Long", "Golong.ttf"},
                                {"Pop Warner", "Pop Warner.ttf"},
                                {"Haettenschweiler", "Haettenschweiler.ttf"},
                                {"Bodoni", "Bodoni.ttf"}};
struct StyleColour {
  const char* english;
  const char* french;
  unsigned Ccl, Mcl, Fcl;
};
constexpr StyleColour kColours[] = {
    {"black", "noir", 0x808080, 0x969696, 0x000000}, {"yellow", "jaune", 0x99FFFF, 0x00FFFF, 0x00CCFF},
    {"blue", "bleu", 0xFFFFCC, 0xFFCC00, 0xFF0000},  {"orange", "orange", 0x99CCFF, 0x00CCFF, 0x0066FF},
    {"green", "vert", 0xCCFFCC, 0x00CC99, 0x008000}, {"white", "blanc", 0xFFFFFF, 0x969696, 0x000000}};
constexpr int kStyles = 60;

} // namespace

QStringList predefinedStyleNames(bool english) {
  QStringList names{english ? QStringLiteral("No styling - no styling applied")
                            : QStringLiteral("Pas de style - aucun style appliqué")};
  for (int k = 0; k < kStyles; ++k) {
    const int j = k % 10;
    const QString numbers =
        j < 5 ? (english ? QStringLiteral(" - 2 numbers - ") : QStringLiteral(" - 2 numéros - "))
              : (english ? QStringLiteral(" - 1 number - ") : QStringLiteral(" - 1 numéro - "));
    const StyleColour& colour = kColours[k / 10];
    names.append(QString::fromLatin1(kFonts[j % 5].name) + numbers +
                 QString::fromUtf8(english ? colour.english : colour.french));
  }
  return names;
}

std::optional<PredefinedStyle> predefinedStyle(int entry) {
  if (entry < 1 || entry > kStyles) return std::nullopt;
  const int k = entry - 1;
  const int j = k % 10;
  const int font = j % 5;
  const StyleColour& colour = kColours[k / 10];
  PredefinedStyle style;
  style.NmPl = QString::fromLatin1(kFonts[font].name);
  style.NmFicPl = QString::fromLatin1(kFonts[font].file);
  style.NbElt = j < 5 ? 3 : 1;
  style.PlTG = font == 4 ? 42 : 44;
  // The Go Long face runs wide: its two-number styles need the larger correction.
  style.Rectif1 = font == 1 && j < 5 ? 200 : 100;
  style.Fcl = colour.Fcl;
  style.Mcl = colour.Mcl;
  style.Ccl = colour.Ccl;
  return style;
}

SaleLayout saleLayout(bool bingo, bool customized, int styleEntry) {
  if (customized) return SaleLayout::Model;
  if (predefinedStyle(styleEntry)) return SaleLayout::Styled;
  return bingo ? SaleLayout::Model : SaleLayout::StandardSheet;
}

} // namespace sales
