#pragma once

#include "sales/GameCards.h"

#include <QHash>

#include <functional>

// The validation of the distribution window without its window: which selected cards
// are written, after the organiser's answer for each card that already has a holder.
namespace sales {

// What a card record tells the distribution window.
struct CardInfo {
  games::CardState state = games::CardState::Unknown;
  Holder holder;
};
// The cards of `cards` whose records carry them.
GameStatus readCards(const QString& gamePath, const QStringList& cards, QHash<QString, CardInfo>& info);

// A card is held when it is in play or carries a holder's name.
inline bool held(const CardInfo& card) {
  return card.state == games::CardState::InPlay || !card.holder.Nom.isEmpty();
}

enum class Answer { Yes, No, YesToAll, Cancel };

struct DistributionPlan {
  bool cancelled = false; // nothing is written, nobody is added to the base
  QStringList cards;      // to write, in selection order
  QStringList reassign;   // among them, held cards the organiser gave a new holder
};

// Asks about each held card in turn. Yes to All gives a new holder to the held cards
// still to come without asking, never to those already answered No.
DistributionPlan
planDistribution(const QStringList& selection, const QHash<QString, CardInfo>& cards,
                 const std::function<Answer(const QString& card, const Holder& holder)>& ask);

} // namespace sales
