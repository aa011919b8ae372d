/*
 * Reads and changes card records of a game file. Each operation starts with readGame, which loads
 * every record and checks that record 0 is a header. writeCards then lets a choice pick cards,
 * lets a rule judge a copy of each chosen record, and commits the changed copies in one call.
 * assignHolder and releaseCards are writeCards with a fixed rule, and holderOf and setHolder map
 * holder fields through games::holderFields.
 */
#include "sales/GameCards.h"

#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

#include <algorithm>
#include <iterator>

namespace sales {

namespace {

using namespace games::tcarte;

bool isHeader(const platform::Record& record) { return games::gamefile::isHeaderLine(record.text(LgnCarte)); }

// Reads the whole game once; record 0 must be a header.
GameStatus readGame(const QString& gamePath, std::vector<platform::Record>& records,
                    QString* error = nullptr) {
  if (!platform::fileExists(gamePath)) return GameStatus::Missing;
  auto all = platform::RecordFile(gamePath, layout()).readAll(error);
  if (!all) return GameStatus::Unreadable;
  // An empty file, or one whose first line is not a header, is not a game. In every failing case
  // `records` is left as it was given.
  if (all->empty() || !isHeader(all->front())) return GameStatus::NotAGame;
  records = std::move(*all);
  return GameStatus::Ok;
}

QByteArrayView cardNumber(const platform::Record& record) {
  const QByteArrayView line = record.textBytes(LgnCarte);
  // The card number is the first five bytes of the line, or the whole line when it is shorter.
  return line.first(std::min<qsizetype>(5, line.size()));
}

} // namespace

GameStatus ChargtLB(const QString& gamePath, games::CardState state, QStringList& cards) {
  cards.clear();
  std::vector<platform::Record> records;
  // On any failure `records` stays empty, so `cards` comes back empty together with the status.
  const GameStatus status = readGame(gamePath, records);
  for (const platform::Record& record : records)
    if (!isHeader(record) && games::cardState(record) == state)
      cards.append(QString::fromLatin1(cardNumber(record)));
  return status;
}

CardWrite writeCards(const QString& gamePath, const QStringList& cards, const CardRule& rule) {
  // The fixed list ignores the records that were read.
  return writeCards(
      gamePath, [&](const std::vector<platform::Record>&) { return cards; }, rule);
}

CardWrite writeCards(const QString& gamePath, const CardChoice& choose, const CardRule& rule) {
  CardWrite result;
  std::vector<platform::Record> records;
  QString error;
  switch (readGame(gamePath, records, &error)) {
  case GameStatus::Ok: break;
  case GameStatus::Missing: result.status = CardWrite::Missing; return result;
  case GameStatus::NotAGame: result.status = CardWrite::NotAGame; return result;
  case GameStatus::Unreadable:
    result.status = CardWrite::Unreadable;
    result.failure = {0, QFileDevice::ReadError, error};
    return result;
  }
  platform::RecordFile::Changes changes;
  for (const QString& card : choose(records)) {
    bool numeric = false;
    const qint64 index = card.toLongLong(&numeric);
    // Non-numeric cards, the header index 0 and indexes past the last record are skipped silently;
    // they are not refused.
    if (!numeric || index <= 0 || index >= static_cast<qint64>(records.size())) continue;
    // A card written twice in one operation changes once.
    if (changes.count(index)) continue;
    // The rule changes a copy of the record; that copy is what gets committed.
    platform::Record record = records[static_cast<std::size_t>(index)];
    // Cards must be given with five digits. For example, "12" parses as index 12 but does not
    // match "00012", so it is skipped.
    if (cardNumber(record) != card.toLatin1()) continue;
    switch (rule(record)) {
    case Verdict::Write:
      changes.emplace(index, record);
      result.written.append(card);
      break;
    case Verdict::Skip: break;
    case Verdict::Refuse: result.refused.append(card); break;
    }
  }
  // A single refusal cancels the whole change: nothing is committed and `written` is emptied,
  // while `refused` keeps every refused card.
  if (!result.refused.isEmpty()) {
    result.status = CardWrite::Refused;
    result.written.clear();
    return result;
  }
  // When nothing changed, no commit is attempted; the status stays Written and `written` is empty.
  if (!changes.empty() && !platform::RecordFile(gamePath, layout()).commit(changes, &result.failure)) {
    result.status = CardWrite::Failed;
    result.written.clear();
  }
  return result;
}

Holder holderOf(const platform::Record& card) {
  Holder holder;
  for (const games::HolderField& field : games::holderFields)
    holder.*field.member = card.text(field.card);
  return holder;
}

void setHolder(platform::Record& card, const Holder& holder) {
  for (const games::HolderField& field : games::holderFields)
    card.setText(field.card, holder.*field.member);
}

CardWrite assignHolder(const QString& gamePath, const QStringList& cards, const Holder& holder,
                       const QStringList& reassign) {
  return writeCards(gamePath, cards, [&](platform::Record& card) {
    const games::CardState state = games::cardState(card);
    // A card out of play is free. A card in play is taken only when its five-digit number is in
    // `reassign`. Any other card refuses.
    const bool free = state == games::CardState::OutOfPlay;
    if (!free &&
        !(state == games::CardState::InPlay && reassign.contains(QString::fromLatin1(cardNumber(card)))))
      return Verdict::Refuse;
    setHolder(card, holder);
    games::setCardState(card, games::CardState::InPlay);
    return Verdict::Write;
  });
}

CardWrite releaseCards(const QString& gamePath, const QStringList& cards, bool clearTexts) {
  return writeCards(gamePath, cards, [&](platform::Record& card) {
    // Skip means a card not in play neither blocks the change nor appears in `written`.
    if (games::cardState(card) != games::CardState::InPlay) return Verdict::Skip;
    setHolder(card, {});
    games::setCardState(card, games::CardState::OutOfPlay);
    if (clearTexts) {
      card.setText(InfA, {});
      card.setText(InfB, {});
    }
    return Verdict::Write;
  });
}

// The text is cut first, then padded. At width 5, "abc" gives "abc  " and "abcdefg" gives "abcde".
QString padded(const QString& text, int width) { return text.left(width).leftJustified(width); }

} // namespace sales
