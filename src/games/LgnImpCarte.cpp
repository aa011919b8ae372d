#include "games/LgnImpCarte.h"

std::optional<LgnImpCarte> LgnImpCarte::parse(const QString& line, int cells) {
  const int cardLength = 5 + 3 * cells; // "nnnnn" then ",cc" per cell: 86 or 80
  if (line.size() < cardLength) return std::nullopt;
  LgnImpCarte card;
  card.ILG = line.left(cardLength).split(u',');
  if (card.ILG.size() != cells + 1) return std::nullopt;
  for (int i = 0; i < card.ILG.size(); ++i)
    if (card.ILG[i].size() != (i == 0 ? 5 : 2)) return std::nullopt;
  // 1-based positions after the card line: state, coupon mark, then the texts.
  const int textWidth = cells == 27 ? 70 : 48;
  const auto field = [&](int position, int width) {
    return line.mid(cardLength + position, width).trimmed();
  };
  card.coupon = line.mid(cardLength + 1, 1);
  card.InfA = field(2, textWidth);
  card.InfB = field(72, textWidth);
  card.InfMA = field(142, 17);
  card.InfMB = field(159, 17);
  return card;
}
