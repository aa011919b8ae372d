/*
 * Reads the state and holder of selected cards from a game file, then turns a selection into the
 * cards to write, asking the organiser about each card that already has a holder. readCards fills
 * the map that planDistribution consults; a card absent from that map is dropped from the plan
 * without any question.
 */
#include "sales/Distribution.h"

#include "games/TCarte.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace sales {

namespace {
constexpr qsizetype kReadWholeFileFrom = 32;
}

GameStatus readCards(const QString& gamePath, const QStringList& cards, QHash<QString, CardInfo>& info) {
  info.clear();
  if (!platform::fileExists(gamePath)) return GameStatus::Missing;
  // A few cards are read where they lie; a large selection reads the file once.
  const platform::RecordFile file(gamePath, games::tcarte::layout());
  std::optional<std::vector<platform::Record>> all;
  // With more than 32 cards the file is read once, whole; with 32 or fewer, each card is read at
  // its own record index. For example, 40 cards give one readAll.
  if (cards.size() > kReadWholeFileFrom && !(all = file.readAll())) return GameStatus::Unreadable;
  for (const QString& card : cards) {
    const qint64 index = card.toLongLong();
    std::optional<platform::Record> record;
    if (!all)
      record = file.read(index);
    else if (index > 0 && index < static_cast<qint64>(all->size()))
      record = (*all)[static_cast<std::size_t>(index)];
    // A record whose line does not begin with the card's text is left out of info, so the plan
    // treats that card as unknown.
    if (!record || !record->textBytes(games::tcarte::LgnCarte).startsWith(card.toLatin1())) continue;
    info.insert(card, {games::cardState(*record), holderOf(*record)});
  }
  return GameStatus::Ok;
}

DistributionPlan
planDistribution(const QStringList& selection, const QHash<QString, CardInfo>& cards,
                 const std::function<Answer(const QString& card, const Holder& holder)>& ask) {
  DistributionPlan plan;
  bool toAll = false;
  for (const QString& card : selection) {
    const auto it = cards.constFind(card);
    if (it == cards.constEnd()) continue;
    if (!held(*it)) {
      plan.cards.append(card);
      continue;
    }
    // After a YesToAll answer, later held cards count as Yes and ask is no longer called.
    const Answer answer = toAll ? Answer::Yes : ask(card, it->holder);
    // Cancel discards the cards already planned: the plan comes back cancelled with both lists
    // empty.
    if (answer == Answer::Cancel) return {true, {}, {}};
    if (answer == Answer::No) continue;
    toAll = toAll || answer == Answer::YesToAll;
    plan.cards.append(card);
    plan.reassign.append(card);
  }
  return plan;
}

} // namespace sales
