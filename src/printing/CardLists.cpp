/*
 * Builds one text line per card of a game for the card lists. ChargtTSL reads every record once,
 * skips header lines and keeps the cards whose state matches the requested list. Each kept card is
 * formatted by AfficheCarteMan into its number, state, cells row by row, and holder name.
 */
#include "printing/CardLists.h"

#include "games/CardState.h"
#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace printing {

QStringList cardListGames(const QString& gamesFolder) {
  return platform::listFiles(gamesFolder, QStringLiteral(".dat"));
}

QString AfficheCarteMan(const QString& lgnCarte, const QString& etat, const QString& nom, bool bingo) {
  const int rows = bingo ? 5 : 3;
  const int columns = bingo ? 5 : 9;
  QString cells;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c)
      cells += u'.' + lgnCarte.mid(6 + 3 * (r + rows * c), 2);
    cells += QStringLiteral(".-");
  }
  return lgnCarte.left(5) + QStringLiteral("  ") + etat + QStringLiteral("  >  ") + cells +
         QStringLiteral("  >  ") + nom;
}

std::optional<QStringList> ChargtTSL(const QString& gamePath, const QString& Imp, QString* error) {
  // A missing file gives an empty list, whereas a read failure gives no list at all.
  if (!platform::fileExists(gamePath)) return QStringList();
  const bool bingo = games::gamefile::readHeader(gamePath).gameType() == games::gamefile::GameType::Bingo;
  const auto records = platform::RecordFile(gamePath, games::tcarte::layout()).readAll(error);
  if (!records) return std::nullopt;
  // Any Imp other than "Jeu" lists the edited and blocked cards.
  const bool inPlay = Imp == QLatin1String("Jeu");
  using namespace games::tcarte;
  QStringList lines;
  for (const platform::Record& record : *records) {
    const QString line = record.text(LgnCarte);
    if (games::gamefile::isHeaderLine(line)) continue;
    const games::CardState state = games::cardState(record);
    const bool taken = inPlay ? state == games::CardState::InPlay
                              : state == games::CardState::OutOfPlay || state == games::CardState::Blocked;
    if (taken) lines << AfficheCarteMan(line, record.text(EtatCarte), record.text(Nom), bingo);
  }
  return lines;
}

} // namespace printing
