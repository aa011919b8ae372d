/*
 * Loads a game file into two lists of five-digit card numbers, one in play and one out of play,
 * moves cards between them, and gathers the card lines of the cards in play for the draw. load
 * must run first: it sets the game path that move and handOver read again from disk. A card's
 * number is also its record index in the file, and the code checks the record's line against the
 * number before using it. Failures come back through the optional error pointer as messages built
 * from the interface texts.
 */
#include "draw/EchangeData.h"

#include "games/CardState.h"
#include "games/GameFile.h"
#include "games/GameIdentity.h"
#include "games/HolderFields.h"
#include "games/TCarte.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "shell/DataPaths.h"
#include "shell/InterfaceTexts.h"
#include "texts/Common.h"
#include "texts/Echange.h"
#include "texts/ExImp.h"

#include <algorithm>

namespace draw {

namespace {

QString joinLines(const QString& a, const QString& b) { return a + u'\n' + b; }

// The card a record holds when its line begins with the five-digit number `card`.
bool holdsCard(const platform::Record& record, QByteArrayView card) {
  // The index alone is not trusted: record 42 counts as card "00042" only when its card line
  // starts with those five bytes.
  return record.textBytes(games::tcarte::LgnCarte).startsWith(card);
}

bool isHeader(const platform::Record& record) {
  return games::gamefile::isHeaderLine(record.text(games::tcarte::LgnCarte));
}

} // namespace

// The match is exact and case-sensitive, so "p" or " P" falls through to NoMove.
MoveMode moveModeFromSetting(const QString& infEchange) {
  if (infEchange == u"P") return MoveMode::Permanent;
  if (infEchange.isEmpty() || infEchange == u"T") return MoveMode::Temporary;
  return MoveMode::NoMove;
}

QString stageName(const QString& comboText) {
  // Both placeholder entries of the combo count as no stage chosen.
  if (comboText.isEmpty() || comboText == u"< non précisé >" || comboText == u"< indéterminé >") return {};
  return comboText;
}

EchangeData::EchangeData(const InterfaceTexts& texts, const DataPaths& paths)
    : texts_(texts), paths_(paths) {}

QStringList EchangeData::gameNames() const {
  return platform::listFiles(paths_.gamesFolder(), QStringLiteral(".dat"));
}

int EchangeData::gamePosition(int clicLB, int gameCount) {
  // Example: clicLB 5 with 3 games gives 0, as does -1; clicLB 2 gives 2.
  return clicLB >= 0 && clicLB < gameCount ? clicLB : 0;
}

QString EchangeData::unreadable() const {
  return joinLines(texts_.text(texts::CardsFileMissing), texts_.text(texts::RestartOrReinstallProgram));
}

bool EchangeData::load(const QString& gameFileName, QString* error) {
  // Lists and flags are reset before any check, so a failed load leaves no card of the previous
  // game behind.
  inPlay_.clear();
  outOfPlay_.clear();
  bingo_ = false;
  barcodeId_.clear();
  gamePath_ = paths_.gamesFolder() + gameFileName;
  if (!platform::fileExists(gamePath_)) {
    if (error) *error = texts_.text(texts::PreparationCreateGameFirst);
    return false;
  }
  const auto records = platform::RecordFile(gamePath_, games::tcarte::layout()).readAll();
  // A read failure, an empty file, or a first record that is not a header line all count as a
  // foreign or damaged file.
  if (!records || records->empty() || !isHeader(records->front())) {
    if (error)
      *error = joinLines(texts_.text(texts::ExportInvalidFileTitle),
                         texts_.text(texts::RestartOrReinstallProgram));
    return false;
  }
  const platform::Record& header = records->front();
  // Only the header's DispC field picks the screen: "US" after trimming means the 75-ball game.
  bingo_ = header.text(games::tcarte::DispC).trimmed() == u"US";
  // The scanner recognises the game by its identifier, drawn now when it has none.
  barcodeId_ = CreationEnregistrementCodeBarre(paths_, gameFileName).trimmed();
  for (const platform::Record& record : *records) {
    if (isHeader(record)) continue;
    const games::CardState state = games::cardState(record);
    // Records in any other state go into neither list, so moves never touch them.
    if (state != games::CardState::OutOfPlay && state != games::CardState::InPlay) continue;
    // The card number is the first five bytes of the card line, or fewer when the line is shorter.
    const QString card = QString::fromLatin1(
        record.textBytes(games::tcarte::LgnCarte)
            .first(std::min<qsizetype>(5, record.textBytes(games::tcarte::LgnCarte).size())));
    (state == games::CardState::InPlay ? inPlay_ : outOfPlay_).append(card);
  }
  return true;
}

EchangeData::MoveStatus EchangeData::moveOut(const QStringList& cards, MoveMode mode, QString* error) {
  return move(cards, true, mode, error);
}

EchangeData::MoveStatus EchangeData::moveIn(const QStringList& cards, MoveMode mode, QString* error) {
  return move(cards, false, mode, error);
}

EchangeData::MoveStatus EchangeData::toggle(const QString& card, MoveMode mode, QString* error) {
  // A card found in neither list takes the inward direction, and move then answers NoSelection
  // because it is not out of play either.
  return move({card}, inPlay_.contains(card), mode, error);
}

EchangeData::MoveStatus EchangeData::move(const QStringList& cards, bool out, MoveMode mode, QString* error) {
  // The file must exist in every mode, even in Temporary and NoMove, which never write it.
  if (!platform::fileExists(gamePath_)) {
    if (error) *error = unreadable();
    return MoveStatus::Failed;
  }
  QStringList& from = out ? inPlay_ : outOfPlay_;
  QStringList& to = out ? outOfPlay_ : inPlay_;
  QStringList work;
  // Only cards present in the source list are kept, in that list's order. Unknown or repeated
  // entries of `cards` add nothing.
  for (const QString& card : from)
    if (cards.contains(card)) work.append(card);
  if (work.isEmpty()) {
    if (error)
      *error =
          joinLines(texts_.text(texts::NoCardSelected), texts_.text(texts::PreparationSelectOneOrMoreCards));
    return MoveStatus::NoSelection;
  }
  // NoMove mode keeps this status: the selection is checked, but only the sort below changes the
  // lists.
  MoveStatus status = MoveStatus::NoMove;
  if (mode == MoveMode::Permanent) {
    // Every record changes in one write, so a failure leaves the file and the lists as they were.
    const platform::RecordFile file(gamePath_, games::tcarte::layout());
    const auto records = file.readAll();
    platform::RecordFile::Changes changes;
    for (const QString& card : work) {
      // The card number doubles as the record index: "00042" reads record 42. Index 0 is the
      // header and is refused.
      const auto index = static_cast<std::size_t>(card.toLongLong());
      // A card out of range, or whose record holds another card, gets no change in the file but
      // still moves in the lists below.
      if (!records || index == 0 || index >= records->size()) continue;
      platform::Record record = (*records)[index];
      if (!holdsCard(record, card.toLatin1())) continue;
      for (const games::HolderField& field : games::holderFields)
        record.setText(field.card, {});
      games::setCardState(record, out ? games::CardState::OutOfPlay : games::CardState::InPlay);
      changes.emplace(static_cast<qint64>(index), record);
    }
    // Tested after the loop, because a missing read already made the loop skip every card.
    if (!records) {
      if (error) *error = unreadable();
      return MoveStatus::Failed;
    }
    platform::FileFailure failure;
    // With nothing to write, no commit happens and the lists still move.
    if (!changes.empty() && !file.commit(changes, &failure)) {
      if (error)
        *error = joinLines(texts_.text(texts::GameFileNotWrittenNoCardChanged),
                           platform::causeLine(failure, texts_.english()));
      return MoveStatus::Failed;
    }
  }
  if (mode != MoveMode::NoMove) {
    for (const QString& card : work) {
      from.removeOne(card);
      to.append(card);
    }
    status = MoveStatus::Moved;
  }
  // The sort is textual, but zero-padding makes it numeric as well: "00009" comes before "00010".
  inPlay_.sort();
  outOfPlay_.sort();
  return status;
}

std::optional<QStringList> EchangeData::handOver(QString* error) const {
  if (inPlay_.isEmpty()) {
    if (error)
      *error = joinLines(texts_.text(texts::CardsMustBeIncluded),
                         texts_.text(texts::DistributeOrIncludeCardsFirst));
    return std::nullopt;
  }
  // The file is read again, so the lines are its current content. A temporary move changed only
  // the lists, and the lists choose the cards here.
  const auto records = platform::RecordFile(gamePath_, games::tcarte::layout()).readAll();
  if (!records) {
    if (error) *error = unreadable();
    return std::nullopt;
  }
  QStringList lines;
  lines.reserve(inPlay_.size());
  for (const QString& card : inPlay_) {
    const auto index = static_cast<std::size_t>(card.toLongLong());
    // These are the same index and content checks as in move: a card whose record now holds
    // another card is dropped from the hand-over.
    if (index == 0 || index >= records->size()) continue;
    const platform::Record& record = (*records)[index];
    if (holdsCard(record, card.toLatin1())) lines.append(record.text(games::tcarte::LgnCarte));
  }
  return lines;
}

} // namespace draw
