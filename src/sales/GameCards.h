#pragma once

#include "games/CardState.h"
#include "platform/FileFailure.h"
#include "platform/Record.h"
#include "sales/Holder.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Holders on the game file: the card lists of the sales windows and every change they
// make to cards. Cards are named by their five-digit number ("00012"); record n holds
// card n, and a record whose line does not begin with its card's number is never touched.
// An operation reads the file once and commits all its cards together, once: a refusal
// or a failed write leaves the file byte for byte as it was.
namespace sales {

enum class GameStatus { Ok, Missing, NotAGame, Unreadable };

// The numbers of the cards in `state`, in record order (the header left out).
GameStatus ChargtLB(const QString& gamePath, games::CardState state, QStringList& cards);

struct CardWrite {
  enum Status { Written, Missing, NotAGame, Unreadable, Refused, Failed };
  Status status = Written;
  QStringList written; // in the order asked
  QStringList refused; // cards whose state forbids the change
  platform::FileFailure failure;
  bool ok() const { return status == Written; }
};

// What a change does to one card record.
enum class Verdict { Write, Skip, Refuse };
using CardRule = std::function<Verdict(platform::Record& card)>;
// The cards a change takes, chosen from the game as read (record 0 its header).
using CardChoice = std::function<QStringList(const std::vector<platform::Record>& game)>;

// Applies `rule` to the record of each card and commits the records it changed, unless
// it refused one of them.
CardWrite writeCards(const QString& gamePath, const QStringList& cards, const CardRule& rule);
CardWrite writeCards(const QString& gamePath, const CardChoice& choose, const CardRule& rule);

// The holder fields of a card record: a row of games::holderFields each.
Holder holderOf(const platform::Record& card);
void setHolder(platform::Record& card, const Holder& holder);

// Gives cards out of play ("E") to `holder`: they come into play ("J"). A card already in
// play changes holder only when it is in `reassign` (the organiser said so); any other
// card in play, and any card that is neither "E" nor "J", refuses the whole change.
CardWrite assignHolder(const QString& gamePath, const QStringList& cards, const Holder& holder,
                       const QStringList& reassign = {});

// Takes cards in play back out of play ("E") with their holder fields emptied, and with
// `clearTexts` also their two card texts. Cards not in play stay as they are.
CardWrite releaseCards(const QString& gamePath, const QStringList& cards, bool clearTexts = false);

// `%-70.70s`, `%-17.17s`: left-aligned, blank-padded and cut.
QString padded(const QString& text, int width);

} // namespace sales
