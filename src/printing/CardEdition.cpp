/*
 * Edits the cards of an automatic game without any window. editCards checks the request in a fixed
 * order, so the first failing check decides the refusal status. It then reads every record of the
 * game file and takes the first available cards numbered from 1 up to the capacity. Those cards
 * get the texts from editedTexts, the date, the coupon mark and the out-of-play state, all written
 * by one commit. editionGames keeps only the games whose header kind is "A" and maps the current
 * game's position into that shorter list. wholeCount parses the typed count.
 */
#include "printing/CardEdition.h"

#include "games/CardState.h"
#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace printing {

namespace {

// "%-n.ns": padded with blanks or cut to exactly n characters.
QString fixed(const QString& text, int width) { return text.leftJustified(width, u' ', true); }

// Zero-padded to five digits: 12 gives "00012". A wider number is not cut.
QString fiveDigits(int n) { return QStringLiteral("%1").arg(n, 5, 10, QChar(u'0')); }

} // namespace

std::optional<int> wholeCount(const QString& typed) {
  const QString text = typed.trimmed();
  // At most nine digits, so the largest accepted text, 999999999, still fits in an int and toInt
  // cannot overflow.
  if (text.isEmpty() || text.size() > 9) return std::nullopt;
  for (QChar c : text)
    if (!c.isDigit()) return std::nullopt;
  return text.toInt();
}

EditedTexts editedTexts(const EditionTexts& texts, bool bingo) {
  EditedTexts out{fixed(texts.cardTop.trimmed(), 70), fixed(texts.cardBottom.trimmed(), 70), {}, {}};
  if (bingo) {
    // A 75-ball game splits the untrimmed first line. For a 21-character line, characters 0 to 16
    // fill InfMA and the last four, padded to 17, fill InfMB.
    out.InfMA = fixed(texts.couponTop.left(17), 17);
    out.InfMB = fixed(texts.couponTop.mid(17), 17);
  } else {
    out.InfMA = fixed(texts.couponTop.trimmed(), 17);
    out.InfMB = fixed(texts.couponBottom.trimmed(), 17);
  }
  return out;
}

EditionGames editionGames(const QString& gamesFolder, int clicLB) {
  const QStringList all = platform::listFiles(gamesFolder, QStringLiteral(".dat"));
  const auto automatic = [&](const QString& name) {
    return games::gamefile::readHeader(gamesFolder + u'/' + name).kind == QLatin1String("A");
  };
  const int p = clicLB;
  // Any position outside -1 to the last index offers no game and selects nothing.
  if (p < -1 || p >= int(all.size())) return {};
  if (p >= 0 && !automatic(all[p])) return {};
  EditionGames games;
  for (const QString& name : all)
    if (automatic(name)) games.names << name;
  // Example: all is [a (A), b (M), c (A)] and p is 2, so names is [a, c] and selected is 1. With
  // no automatic game, selected is -1.
  games.selected = games.names.isEmpty() ? -1 : p == -1 ? 0 : int(games.names.indexOf(all[p]));
  return games;
}

EditionResult editCards(const EditionRequest& request) {
  EditionResult result;
  // Non-numeric text converts to 0, so it is refused as BadCapacity.
  const int capacity = request.capacity.trimmed().toInt();
  const auto refused = [](EditionResult::Status status) {
    EditionResult refusal;
    refusal.status = status;
    return refusal;
  };
  if (capacity <= 1000) return refused(EditionResult::BadCapacity);
  if (!platform::fileExists(request.gamePath)) return refused(EditionResult::Missing);
  if (request.count.trimmed().isEmpty()) return refused(EditionResult::NoCount);
  const std::optional<int> count = wholeCount(request.count);
  if (!count) return refused(EditionResult::NotWhole);

  using namespace games::tcarte;
  const platform::RecordFile file(request.gamePath, layout());
  auto records = file.readAll(&result.error);
  // The search runs to the capacity: a record missing below it is a damaged file.
  if (!records || int(records->size()) <= capacity) {
    result.status = EditionResult::Unreadable;
    return result;
  }
  std::vector<int> available;
  // A card counts only when its Num field is exactly its index written plainly ("12", not "012")
  // and its state is Available. A count of 0 skips the loop, passes the TooFew check and returns
  // Edited with no cards.
  for (int n = 1; n <= capacity && int(available.size()) < *count; ++n) {
    const platform::Record& card = (*records)[n];
    if (card.text(Num) == QString::number(n) && games::cardState(card) == games::CardState::Available)
      available.push_back(n);
  }
  if (int(available.size()) < *count) return refused(EditionResult::TooFew);

  const EditedTexts texts = editedTexts(request.texts, request.bingo);
  platform::RecordFile::Changes changes;
  for (int n : available) {
    platform::Record card = (*records)[n];
    // A record whose line does not begin with its own five digits is left unwritten, yet its
    // number is still added to cards below.
    if (card.text(LgnCarte).startsWith(fiveDigits(n))) {
      games::setCardState(card, games::CardState::OutOfPlay);
      card.setText(InfA, texts.InfA);
      card.setText(InfB, texts.InfB);
      card.setText(InfMA, texts.InfMA);
      card.setText(InfMB, texts.InfMB);
      // Twenty characters leave room for the 19-character "dd/mm/yyyy hh:mm:ss".
      card.setText(Edit, request.date.left(20));
      card.setText(Coupon, u"N");
      changes.emplace(n, std::move(card));
    }
    result.cards << fiveDigits(n);
  }
  if (changes.empty()) return result;
  // On a failed commit the list of cards is emptied, so the caller prints nothing for a game left
  // unchanged.
  if (!file.commit(changes, &result.failure)) {
    result.status = EditionResult::WriteFailed;
    result.cards.clear();
  }
  return result;
}

} // namespace printing
