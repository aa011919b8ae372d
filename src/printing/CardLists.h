#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The card lists without their window: one text line per card of a game, either the cards
// out of play (edited "E" or blocked "B") or the cards in play ("J") with their holder.
namespace printing {

// The games the card lists offer: the files of the games folder ending exactly in ".dat",
// in the shared order. Other files are never opened, so a stray unreadable file is skipped.
QStringList cardListGames(const QString& gamesFolder);

// `AfficheCarteMan`: "00012  E  >  .01.22.-.05.33.-...  >  Martin". The cells go by rows:
// three groups of nine for a 90-ball card, five groups of five for a 75-ball card.
QString AfficheCarteMan(const QString& lgnCarte, const QString& etat, const QString& nom, bool bingo);

// `ChargtTSL`: the lines of the cards of `gamePath`, "Editee" (out of play) or "Jeu" (in
// play), in record order; nothing when the file cannot be read, none when it is missing.
std::optional<QStringList> ChargtTSL(const QString& gamePath, const QString& Imp, QString* error = nullptr);

} // namespace printing
