#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class DataPaths;
class InterfaceTexts;

// The draw preparation without its window: the games to choose from, the cards in play
// ("J") and out of play ("E") of the chosen game, the moves between them, and the card
// lines handed to the draw screen.
namespace draw {

// `InfEchange`: "P" writes the moves to the game file, "T" or nothing keeps them for the
// coming draw only; any other value moves nothing.
enum class MoveMode { Temporary, Permanent, NoMove };
MoveMode moveModeFromSetting(const QString& infEchange);

class EchangeData {
public:
  EchangeData(const InterfaceTexts& texts, const DataPaths& paths);

  // The games of the games folder, in the one shared order, and the entry that `ClicLB`
  // designates (position 0 when it is negative or past the end; a missing or unreadable one
  // reads 0).
  QStringList gameNames() const;
  static int gamePosition(int clicLB, int gameCount);

  // Reads the chosen game; a missing, foreign or damaged file gets a message in the
  // interface language and leaves the lists empty.
  bool load(const QString& gameFileName, QString* error);

  const QString& gamePath() const { return gamePath_; }       // `nomf`
  const QStringList& inPlay() const { return inPlay_; }       // `ITGJ`, five-digit numbers
  const QStringList& outOfPlay() const { return outOfPlay_; } // `ITGH`
  bool bingo() const { return bingo_; }                       // header `DispC` "US"
  const QString& barcodeId() const { return barcodeId_; }     // `RepriseCB`, trimmed

  enum class MoveStatus { Moved, NoSelection, NoMove, Failed };
  // Moves the given cards of one list to the other; in permanent mode their records take
  // the new state and lose their holder, all in one write of the file. Afterwards both
  // lists are in ascending order.
  MoveStatus moveOut(const QStringList& cards, MoveMode mode, QString* error);
  MoveStatus moveIn(const QStringList& cards, MoveMode mode, QString* error);
  // A scanned card alone changes sides: in play goes out, out of play comes in.
  MoveStatus toggle(const QString& card, MoveMode mode, QString* error);

  // The card lines of the cards in play, read from the file (a temporary move counts);
  // a card whose record holds another card is left out. Nothing in play: a message.
  std::optional<QStringList> handOver(QString* error) const;

private:
  MoveStatus move(const QStringList& cards, bool out, MoveMode mode, QString* error);
  QString unreadable() const;

  const InterfaceTexts& texts_;
  const DataPaths& paths_;
  QString gamePath_;
  QStringList inPlay_, outOfPlay_;
  bool bingo_ = false;
  QString barcodeId_;
};

// The stage name shown on the draw screen, or empty when none was chosen.
QString stageName(const QString& comboText);

} // namespace draw
