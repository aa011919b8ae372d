/*
 * Turns stored values and the game file into what the 90-ball draw screen paints. A theme number
 * becomes five colours, a label's text becomes two digits, and a comma-separated card view becomes
 * coloured cells. A card number is looked up in the game file for its view text and its holder's
 * name. Each function stands alone and keeps no state.
 */
#include "draw/TirageDisplay.h"

#include "games/TCarte.h"
#include "platform/RecordFile.h"

#include <array>

namespace draw {

namespace {

constexpr std::array<std::pair<QRgb, QRgb>, 39> kThemes = {{
    {0x7388C5, 0xFFFDFB}, {0x1C2021, 0xF7F8F9}, {0xFFFBF0, 0x404853}, {0x014682, 0xD8F2FD},
    {0x386C92, 0xF5F6F7}, {0x5E8CB8, 0xE8E8E8}, {0x003667, 0xD1DDED}, {0x6A93DE, 0xF5F5F5},
    {0x018CD3, 0xE7E7E7}, {0x16415E, 0xF0F0F0}, {0x0000FF, 0xE5EFFC}, {0x3870DB, 0xF6FBFD},
    {0x016ACD, 0xDFE9F5}, {0x2D2D2D, 0xF9F9F9}, {0x0987FF, 0xE7E7E7}, {0x28B3FF, 0xFFFFFF},
    {0x669D6B, 0xECEBEC}, {0x42383C, 0xF9F5E7}, {0x834201, 0xF9F5E7}, {0x28559C, 0xE6EDF6},
    {0x077568, 0xE1F4F1}, {0xD24726, 0xFCEDE8}, {0x3F3E3A, 0xEFEBE7}, {0x017BEF, 0xF0F0F0},
    {0x4080FF, 0xE2EBF2}, {0x4E4E4B, 0xECECE1}, {0x326DC6, 0xE8E8E8}, {0x565656, 0xD2D5DD},
    {0x366FB5, 0xF9F5E7}, {0x465774, 0xEDEAE4}, {0x4080FF, 0xDDECF8}, {0x5B68CD, 0xECE9D8},
    {0x566688, 0xC6C8DE}, {0x395DAD, 0xFAFAFA}, {0x366FB5, 0xFDFDFD}, {0x465774, 0xF6F6F6},
    {0x436ECC, 0xF6F6F6}, {0x6C94B1, 0xF6FBFF}, {0x566688, 0xFFFFFF},
}};

} // namespace

std::optional<Theme> themeOf(std::optional<int> stored) {
  // No stored value, or one outside 1 to 39, gives nullopt. The table is indexed from 0, hence
  // `index - 1`.
  if (!stored || *stored < 1 || *stored > 39) return std::nullopt;
  const int index = *stored;
  const auto [lit, unlit] = kThemes[static_cast<std::size_t>(index - 1)];
  // Theme 3 has its own three board colours; every other theme shares one set.
  if (index == 3)
    return Theme{QColor(lit), QColor(unlit), QColor(0x404853), QColor(0x008000), QColor(0xFF0000)};
  return Theme{QColor(lit), QColor(unlit), QColor(0xFFFFFF), QColor(0x00FF00), QColor(0xFFFF00)};
}

QString TraiteAffNumb(const QString& text) {
  bool numeric = false;
  text.toDouble(&numeric);
  // Example: "Ab" is not a number, so 'A' (code 65) gives its first digit, 6, and 'b' (code 98)
  // gives its last digit, 8, making "68". A one-character text such as "X" is padded with '0',
  // giving "80".
  if (text.isEmpty() || numeric) return text;
  QString digits;
  for (int i = 0; i < 2; ++i) {
    const QChar c = i < text.size() ? text.at(i) : QChar(u'0');
    // Only ASCII digits are kept as they are. Other digits go through their character code like
    // any other character.
    if (c.isDigit() && c.unicode() < 128) {
      digits.append(c);
      continue;
    }
    const QString code = QString::number(c.unicode());
    digits.append(i == 0 ? code.front() : code.back());
  }
  return digits;
}

QList<CardCell> cardCells(const QString& viewText, const QStringList& drawn, bool darkTheme) {
  const QStringList parts = viewText.split(u',');
  QList<CardCell> cells;
  // Part 0 is the text before the first comma and is not a cell, so cells start at part 1. Parts
  // after the 27th are ignored.
  for (int i = 1; i < parts.size() && i <= 27; ++i) {
    const QString cell = parts.at(i).trimmed();
    if (cell == QLatin1String("00")) {
      cells.append({QString(), QColor(0xC0C0C0)});
      continue;
    }
    QColor colour = darkTheme ? QColor(Qt::black) : QColor(Qt::white);
    // A cell counts as drawn only when its text equals an entry of `drawn` exactly, so "5" does
    // not match "05".
    if (drawn.contains(cell)) colour = darkTheme ? QColor(0x008000) : QColor(0x00FF00);
    cells.append({cell, colour});
  }
  return cells;
}

QString emptyCardView() {
  return QStringLiteral(
      "EX000,XX,XX,00,00,00,XX,XX,00,00,XX,XX,XX,00,XX,XX,XX,00,XX,00,XX,00,00,XX,XX,XX,00,00");
}

std::optional<CardLookup> findCard(const QString& gamePath, const QString& number) {
  if (number.size() != 5) return std::nullopt;
  const auto records = platform::RecordFile(gamePath, games::tcarte::layout()).readAll();
  if (!records) return std::nullopt;
  std::optional<CardLookup> found;
  for (const platform::Record& record : *records) {
    const QString line = record.text(games::tcarte::LgnCarte);
    // The card line is matched by its prefix. The loop never breaks, so every record is read.
    if (!line.startsWith(number)) continue;
    const QString surname = record.text(games::tcarte::Nom);
    found = CardLookup{record.text(games::tcarte::Num) + record.text(games::tcarte::EtatCarte) + line,
                       surname.isEmpty() ? QString() : surname + u' ' + record.text(games::tcarte::Prenom)};
  }
  return found;
}

} // namespace draw
