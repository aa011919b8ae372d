/*
 * Reads a game file into a GameImage, changes card records in memory and writes back only the
 * records put since the read, in one record-file commit. The writers writeSlot, appendCard and
 * toggleBlock all go through change(). It reads the file afresh and lets a lambda refuse or put
 * records, and it saves only when that lambda answers Written. Record 0 is the header, and card n
 * lives in record n. A record counts as card n's slot only while its card line begins with n on
 * five digits. listLines and readCard read the same image for the windows.
 */
#include "games/ManualGame.h"

#include "games/HolderFields.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/RecordJournal.h"
#include "platform/WholeFile.h"

#include <cerrno>

#include <algorithm>

namespace games::manual {

namespace {

// Computed once at start-up from the layout. Every record offset below is an index times this
// size, so bytes_ must hold whole records only.
const int kRecordSize = games::tcarte::layout().size();

QString decoded(QByteArrayView bytes) { return platform::cp1252::decode(bytes.data(), bytes.size()); }

} // namespace

// rightJustified does not cut, so a number above five digits keeps all its digits; 57 gives
// "00057".
QByteArray fiveDigits(int number) { return QByteArray::number(number).rightJustified(5, '0'); }

GameImage GameImage::read(const QString& path) {
  GameImage image;
  if (!platform::fileExists(path)) {
    image.status_ = Status::Missing;
    image.failure_ = {ENOENT, QFileDevice::OpenError, QStringLiteral("file missing")};
    return image;
  }
  std::optional<QByteArray> bytes;
  // The journal is recovered before the read so that an earlier interrupted commit is settled
  // first; a failed recovery leaves bytes empty and the image Unreadable.
  if (platform::journal::recover(path, &image.failure_))
    bytes = platform::readWholeFile(path, &image.failure_);
  if (!bytes) {
    image.status_ = Status::Unreadable;
    return image;
  }
  return GameImage(std::move(*bytes));
}

GameImage::GameImage(QByteArray bytes) : bytes_(std::move(bytes)) {
  // Integer division drops a trailing partial record: with 100-byte records, 250 bytes give a
  // count of 2 and keep 200 bytes.
  count_ = static_cast<int>(bytes_.size() / kRecordSize);
  bytes_.truncate(static_cast<qsizetype>(count_) * kRecordSize);
}

QByteArrayView GameImage::text(int record, games::tcarte::Field field) const {
  const platform::Field& f = games::tcarte::layout().field(field);
  // A field starts with a length byte and its text follows it. `record` must be below count();
  // nothing here checks it.
  const char* at = bytes_.constData() + static_cast<qsizetype>(record) * kRecordSize + f.offset;
  // The clamp keeps a length byte larger than the field from reading into the next field: a length
  // of 9 in a 5-byte field yields 5 bytes.
  return QByteArrayView(at + 1, std::min<int>(static_cast<unsigned char>(at[0]), f.capacity));
}

platform::Record GameImage::record(int index) const {
  return platform::Record(games::tcarte::layout(),
                          bytes_.mid(static_cast<qsizetype>(index) * kRecordSize, kRecordSize));
}

void GameImage::put(int index, const platform::Record& record) {
  Q_ASSERT(index >= 0 && index <= count_);
  // A std::set, so putting the same record twice lists it once; saveChanges takes its bytes as
  // they are at save time.
  changed_.insert(index);
  // Only index == count appends, and the assert forbids gaps. The appended bytes must be exactly
  // one record for later offsets to stay right.
  if (index == count_) {
    bytes_.append(record.bytes());
    ++count_;
  } else {
    bytes_.replace(static_cast<qsizetype>(index) * kRecordSize, kRecordSize, record.bytes());
  }
}

bool GameImage::save(const QString& path, platform::FileFailure* failure) const {
  return platform::replaceFile(path, bytes_, failure);
}

bool GameImage::saveChanges(const QString& path, platform::FileFailure* failure) {
  platform::RecordFile::Changes changes;
  for (const int index : changed_)
    changes.emplace(index, record(index));
  // Every changed index goes into one commit. changed_ is cleared only on success, so a failed
  // commit keeps the list for another try.
  if (!platform::RecordFile(path, games::tcarte::layout()).commit(changes, failure)) return false;
  changed_.clear();
  return true;
}

// The header check needs at least one record, and its Num field must read exactly "0".
bool GameImage::hasHeader() const { return count_ > 0 && isHeader(0) && text(0, games::tcarte::Num) == "0"; }

bool GameImage::isSlotOf(int index, int number) const {
  return text(index, games::tcarte::LgnCarte).startsWith(fiveDigits(number));
}

namespace {

// The fields an entry owns, set on `record`.
void fill(platform::Record& record, const CardEntry& card) {
  // The card line is the five-digit number, a comma, then the cells column by column.
  record.setTextBytes(games::tcarte::LgnCarte, fiveDigits(card.number) + ',' + card.cells);
  setCardState(record, card.inPlay ? CardState::InPlay : CardState::OutOfPlay);
  record.setTextBytes(games::tcarte::Coupon, "N");
  record.setText(games::tcarte::InfA, card.infA);
  record.setText(games::tcarte::InfB, card.infB);
  record.setText(games::tcarte::InfMA, card.infMA);
  record.setText(games::tcarte::InfMB, card.infMB);
  // An entry names its holder; the rest of a holder's address is not part of it.
  for (const games::HolderField& holder : games::holderFields)
    record.setTextBytes(holder.card, {});
  record.setText(games::tcarte::Nom, card.nom);
  record.setText(games::tcarte::Prenom, card.prenom);
  record.setText(games::tcarte::Edit, card.date);
}

// Reads the file, applies `change` and writes the records it changed when it says so.
template <typename Change>
WriteResult change(const QString& path, GameImage* after, platform::FileFailure* failure, Change&& apply) {
  // The file is read afresh at every write, so the lambda works on what is on disk now and not on
  // an older image held by a window.
  GameImage image = GameImage::read(path);
  if (!image.ok()) {
    if (failure) *failure = image.failure();
    return WriteResult::Unreadable;
  }
  const WriteResult result = apply(image);
  // Refusals return before anything is saved, so the file is untouched.
  if (result != WriteResult::Written) return result;
  if (!image.saveChanges(path, failure)) return WriteResult::WriteFailed;
  // `after` receives the saved image only on success, matching the file; on any other result it is
  // left as it was.
  if (after) *after = std::move(image);
  return WriteResult::Written;
}

} // namespace

WriteResult writeSlot(const QString& path, const CardEntry& card, bool add, GameImage* after,
                      platform::FileFailure* failure) {
  return change(path, after, failure, [&](GameImage& image) {
    // Record 0 is the header, so card numbers start at 1 and must name an existing record.
    if (card.number < 1 || card.number >= image.count()) return WriteResult::BeyondFile;
    if (!image.isSlotOf(card.number, card.number)) return WriteResult::NotASlot;
    if (add && !image.isFree(card.number)) return WriteResult::SlotUsed;
    // Starting from the stored record keeps every field that fill() does not set, such as Pos, Num
    // and the Disp fields.
    platform::Record record = image.record(card.number);
    fill(record, card);
    image.put(card.number, record);
    return WriteResult::Written;
  });
}

WriteResult appendCard(const QString& path, CardEntry& card, GameImage* after,
                       platform::FileFailure* failure) {
  return change(path, after, failure, [&](GameImage& image) {
    // A count of 99999 still fits, and the new card takes number 99999; a count of 100000 is
    // refused.
    if (image.count() > kMaxCardNumber) return WriteResult::NumberTooBig;
    // The new card's number is the record count. A file of the header and 500 cards has 501
    // records, so the card becomes 501, and the caller's `card` learns it.
    card.number = image.count();
    platform::Record record(games::tcarte::layout());
    // Num is stored without leading zeros, unlike the card line.
    record.setTextBytes(games::tcarte::Num, QByteArray::number(card.number));
    fill(record, card);
    image.put(card.number, record);
    return WriteResult::Written;
  });
}

BlockResult toggleBlock(const QString& path, int number, BlockRules rules, bool inPlay, GameImage* after,
                        platform::FileFailure* failure) {
  BlockResult block;
  block.result = change(path, after, failure, [&](GameImage& image) {
    if (number < 1 || number >= image.count()) return WriteResult::BeyondFile;
    if (!image.isSlotOf(number, number)) return WriteResult::NotASlot;
    const CardState state = image.state(number);
    CardState next = state;
    // Out of play always becomes blocked, and in play becomes blocked only under loto rules. A
    // blocked card returns to in play only with loto rules and `inPlay`, otherwise it returns to
    // out of play. Any other state, an in-play bingo card included, stays as it is.
    if (state == CardState::OutOfPlay || (state == CardState::InPlay && rules == BlockRules::Loto))
      next = CardState::Blocked;
    else if (state == CardState::Blocked)
      next = rules == BlockRules::Loto && inPlay ? CardState::InPlay : CardState::OutOfPlay;
    block.state = next;
    // No record is put, so changed_ stays empty and the save that follows has no record to write.
    if (next == state) return WriteResult::Written; // nothing to change; written as it was
    platform::Record record = image.record(number);
    setCardState(record, next);
    // Only the state changes: the holder typed for the card stays with it.
    image.put(number, record);
    return WriteResult::Written;
  });
  // If the read fails, the lambda never runs and the state stays Unknown.
  return block;
}

bool hasSameCard(const GameImage& image, const QByteArray& cells) {
  // Every record is scanned, the header and free slots included. Matching is by suffix, so the
  // card number in front plays no part.
  for (int r = 0; r < image.count(); ++r)
    if (image.text(r, games::tcarte::LgnCarte).endsWith(cells)) return true;
  return false;
}

namespace {

// What the organiser reads of one card: number, state and holder, then each row on a line
// of its own, so every cell, blanks included, stays in its column without a wide list.
QString shownCard(const GameImage& image, int r, QByteArrayView number, QByteArrayView state,
                  const QList<QByteArray>& rows) {
  // Prenom and Nom are joined by a space and trimmed again, so two empty names leave no lone space
  // and the holder is left out.
  const QString holder = (decoded(image.text(r, games::tcarte::Prenom)).trimmed() + u' ' +
                          decoded(image.text(r, games::tcarte::Nom)).trimmed())
                             .trimmed();
  QString shown = decoded(number) + QStringLiteral("  ") + decoded(state);
  if (!holder.isEmpty()) shown += QStringLiteral("  ") + holder;
  for (const QByteArray& row : rows)
    shown += QStringLiteral("\n    ") + decoded(row);
  return shown;
}

} // namespace

QStringList listLines(const GameImage& image, int rows, QStringList* shown) {
  QStringList lines;
  // One buffer per row, reused for every record and cleared row by row.
  QList<QByteArray> rowTexts(rows);
  for (int r = 0; r < image.count(); ++r) {
    // Only out-of-play, blocked and in-play records are listed; free slots and any other state are
    // skipped.
    const CardState listed = image.state(r);
    if (listed != CardState::OutOfPlay && listed != CardState::Blocked && listed != CardState::InPlay)
      continue;
    const QByteArrayView cardLine = image.text(r, games::tcarte::LgnCarte);
    // The header line begins with five zeros and is never listed.
    if (cardLine.startsWith("00000")) continue;
    // The clamp lets a line shorter than five bytes give what it has.
    const QByteArrayView number = cardLine.first(std::min<qsizetype>(5, cardLine.size()));
    const QByteArrayView state = image.text(r, games::tcarte::EtatCarte); // shown as stored
    // Cells are column by column: row r of a column is item r, r + rows, ...
    const qsizetype items = (cardLine.size() - 5) / 3;
    for (int row = 0; row < rows; ++row) {
      QByteArray& text = rowTexts[row];
      text.clear();
      // With three rows, row 1 takes items 1, 4, 7 and so on, one per column, because each column
      // stores its rows in turn.
      for (qsizetype item = row; item < items; item += rows)
        text.append('.').append(cardLine.sliced(6 + 3 * item, 2));
      text.append(".-");
    }
    QByteArray line(number.data(), number.size());
    line.append("  ").append(state).append("  >  ");
    for (const QByteArray& text : rowTexts)
      line.append(text);
    lines.append(decoded(line));
    if (shown) shown->append(shownCard(image, r, number, state, rowTexts));
  }
  return lines;
}

StoredCard readCard(const GameImage& image, int number) {
  StoredCard card;
  // A card that is not found comes back with found false and every other field at its default.
  if (number < 1 || number >= image.count() || !image.isSlotOf(number, number)) return card;
  card.found = true;
  card.line = decoded(image.text(number, games::tcarte::LgnCarte));
  card.state = image.state(number);
  card.infA = decoded(image.text(number, games::tcarte::InfA));
  card.infB = decoded(image.text(number, games::tcarte::InfB));
  card.infMA = decoded(image.text(number, games::tcarte::InfMA));
  card.infMB = decoded(image.text(number, games::tcarte::InfMB));
  card.nom = decoded(image.text(number, games::tcarte::Nom));
  card.prenom = decoded(image.text(number, games::tcarte::Prenom));
  return card;
}

} // namespace games::manual
