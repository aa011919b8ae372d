#pragma once

#include "platform/FileFailure.h"

#include <QString>
#include <QStringList>

#include <optional>

// Card edition without its window: the first N available cards ("D") of an automatic
// game take the texts, the coupon mark "N", the date and the state "E", all in one
// replacement of the game file, so that a failure leaves the game as it was.
namespace printing {

struct EditionTexts {
  QString cardTop, cardBottom;     // `InfA`, `InfB`
  QString couponTop, couponBottom; // `InfMA`, `InfMB`
};

struct EditionRequest {
  QString gamePath; // `nomf`
  QString capacity; // `Capacite`, the header's `Ville` as read when the game was chosen
  QString count;    // the number of cards as typed
  bool bingo = false;
  EditionTexts texts;
  QString date; // `LaDate`: "dd/mm/yyyy hh:mm:ss"
};

struct EditionResult {
  enum Status {
    Edited,      // `cards` edited (none for a count of 0)
    BadCapacity, // capacity 1000 or less
    Missing,     // no game file
    NoCount,     // count empty
    NotWhole,    // count not a whole number
    Unreadable,  // reading the available cards failed
    TooFew,      // fewer available cards than asked
    WriteFailed, // the file could not be replaced: `failure`
  };
  Status status = Edited;
  QStringList cards; // `Imptp`: five-digit numbers of the edited cards, in order
  QString error;     // the system's reason for Unreadable
  platform::FileFailure failure;
};

EditionResult editCards(const EditionRequest& request);

// The automatic games the edition offers, and the one the current game `clicLB` selects:
// -1 offers them all with the first selected; another negative value, a manual current
// game or a position past the end of the list offers none (the window is then refused).
struct EditionGames {
  QStringList names; // file names with ".dat"
  int selected = -1;
};
EditionGames editionGames(const QString& gamesFolder, int clicLB);

// A count as typed: digits only after trimming; nothing otherwise ("2,5", "-1", "").
std::optional<int> wholeCount(const QString& typed);

// The fields written into a card: texts cut or padded to their widths; a 75-ball game
// splits its first coupon line at the 17th character and ignores the second.
struct EditedTexts {
  QString InfA, InfB, InfMA, InfMB;
};
EditedTexts editedTexts(const EditionTexts& texts, bool bingo);

} // namespace printing
