#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// What the program wrote, read back by a bystander that never plays back the program's journal.
namespace e2e {

// The game file of the games folder under the data home `dataHome`.
QString gameFilePath(const QString& dataHome, const QString& gameFileName);
QString barcodeId(const QString& dataHome, const QString& gameFileName); // seven digits, trimmed
// The thirteen digits card `number`'s bar code holds; empty when the game has no identifier.
QString cardCode(const QString& dataHome, const QString& gameFileName, int number);
// The text field `field` (a `games::tcarte::Field`) of card `number`; empty when unreadable.
QString cardText(const QString& dataHome, const QString& gameFileName, int number, int field);
// `EtatCarte` and `Nom` of card `number`.
QString cardState(const QString& dataHome, const QString& gameFileName, int number);
QString cardHolder(const QString& dataHome, const QString& gameFileName, int number);
// How many cards hold `value` in their text field `field`.
int cardsWith(const QString& dataHome, const QString& gameFileName, int field, const QString& value);
int cardsInState(const QString& dataHome, const QString& gameFileName, const QString& state);
int cardsHeldBy(const QString& dataHome, const QString& gameFileName, const QString& holder);

// The result lists of the game, and the drawn numbers and cards in play that one of them records.
QStringList resultLists(const QString& dataHome, const QString& gameFileName);
struct RecordedDraw {
  QSet<int> drawn;
  QStringList inPlay; // 75-ball lists only
};
RecordedDraw readResultList(const QString& dataHome, const QString& listName);

} // namespace e2e
