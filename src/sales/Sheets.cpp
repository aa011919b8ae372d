/*
 * Groups the sheet cards of a game file into sheets of six, then gives or takes back whole sheets.
 * readSheets builds ITG and splits the sheet numbers by card state. sheetCards turns chosen sheet
 * numbers back into cards through that same ITG, so both must come from one read. Writes go
 * through writeCards.
 */
#include "sales/Sheets.h"

#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace sales {

using namespace games::tcarte;

namespace {

// Sheet numbers are three zero-padded digits: sheet 7 gives "007".
QString sheetNumber(int sheet) { return QStringLiteral("%1").arg(sheet, 3, 10, QLatin1Char('0')); }

} // namespace

GameStatus readSheets(const QString& gamePath, SheetLists& sheets) {
  sheets = {};
  if (!platform::fileExists(gamePath)) return GameStatus::Missing;
  const auto records = platform::RecordFile(gamePath, layout()).readAll();
  if (!records) return GameStatus::Unreadable;
  if (records->empty() || !games::gamefile::isHeaderLine(records->front().text(LgnCarte)))
    return GameStatus::NotAGame;
  std::vector<bool> free;
  for (const platform::Record& record : *records) {
    // A record is a sheet card only when DispC holds exactly three bytes; header lines anywhere in
    // the file are skipped.
    if (games::gamefile::isHeaderLine(record.text(LgnCarte)) || record.textBytes(DispC).size() != 3) continue;
    sheets.ITG.append(record.text(LgnCarte).left(5));
    const games::CardState state = games::cardState(record);
    free.push_back(state == games::CardState::Available || state == games::CardState::OutOfPlay);
  }
  // A file cut short keeps its whole sheets only.
  const int count = static_cast<int>(sheets.ITG.size()) / 6;
  for (int sheet = 1; sheet <= count; ++sheet) {
    bool available = true;
    for (int k = 6 * (sheet - 1); k < 6 * sheet; ++k)
      available = available && free[static_cast<std::size_t>(k)];
    (available ? sheets.available : sheets.distributed).append(sheetNumber(sheet));
  }
  return GameStatus::Ok;
}

QStringList sheetCards(const SheetLists& lists, const QStringList& sheets) {
  QStringList cards;
  const int count = static_cast<int>(lists.ITG.size()) / 6;
  for (int sheet = 1; sheet <= count; ++sheet)
    if (sheets.contains(sheetNumber(sheet))) cards.append(lists.ITG.mid(6 * (sheet - 1), 6));
  return cards;
}

CardWrite distributeSheets(const QString& gamePath, const QStringList& cards, const Holder& holder,
                           const std::optional<std::pair<QString, QString>>& texts) {
  return writeCards(gamePath, cards, [&](platform::Record& card) {
    const games::CardState state = games::cardState(card);
    // A card that is neither available nor out of play refuses, and through writeCards this
    // cancels every card.
    if (state != games::CardState::Available && state != games::CardState::OutOfPlay) return Verdict::Refuse;
    setHolder(card, holder);
    games::setCardState(card, games::CardState::InPlay);
    // Without texts, both card texts are set empty.
    card.setText(InfA, texts ? padded(texts->first, 70) : QString());
    card.setText(InfB, texts ? padded(texts->second, 70) : QString());
    return Verdict::Write;
  });
}

CardWrite excludeSheets(const QString& gamePath, const QStringList& cards) {
  return releaseCards(gamePath, cards, true);
}

} // namespace sales
