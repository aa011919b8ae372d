#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// What the 90-ball draw screen shows, without its widgets: the colour themes, the digits
// that follow a rolling label, and the card panel's cells.
namespace draw {

struct Theme {
  QColor lit, unlit;            // the digit displays' segments, and the number labels (lit)
  QColor notDrawn, drawn, last; // the full-screen board
};
// The theme of the stored theme number (1 to 39); nullopt for anything else.
std::optional<Theme> themeOf(std::optional<int> stored);

// The two digits shown for a label's text: a number or an empty text as it is; else each
// of the first two characters stays when it is a digit and otherwise becomes the first
// (in first place) or the last (in second place) digit of its character code.
QString TraiteAffNumb(const QString& text);

// One cell of the card panel: "00" is an empty cell (silver, no text); a drawn number
// is marked.
struct CardCell {
  QString text;
  QColor colour;
};
// The 27 cells of a card view text ("00012J 00012,05,00,...": number, state, card line)
// split at the commas, in card-line order; `drawn` holds two-digit numbers. Theme 3 has
// its own colours. An empty or short text gives the cells it has.
QList<CardCell> cardCells(const QString& viewText, const QStringList& drawn, bool darkTheme);
// The card shown when no card is chosen.
QString emptyCardView();

// The card view text (`Num` + `EtatCarte` + `LgnCarte`) and the holder's name of the card
// `number` (five digits) in the game file, the last matching record winning; nullopt when
// the file cannot be read or holds no such card.
struct CardLookup {
  QString view;
  QString holderName; // "Nom Prenom"; empty when the surname is empty
};
std::optional<CardLookup> findCard(const QString& gamePath, const QString& number);

} // namespace draw
