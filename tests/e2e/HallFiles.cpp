#include "HallFiles.h"

#include "draw/ExoResults.h"
#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "shell/DataPaths.h"

#include <QRegularExpression>

namespace e2e {

namespace {

DataPaths pathsOf(const QString& dataHome) { return DataPaths(QStringLiteral("ZWK"), true, dataHome); }

std::optional<platform::Record> card(const QString& dataHome, const QString& gameFileName, int number) {
  return platform::RecordFile(gameFilePath(dataHome, gameFileName), games::tcarte::layout()).read(number);
}

} // namespace

QString gameFilePath(const QString& dataHome, const QString& gameFileName) {
  return pathsOf(dataHome).gamesFolder() + gameFileName;
}

QString barcodeId(const QString& dataHome, const QString& gameFileName) {
  return games::gamefile::readHeader(gameFilePath(dataHome, gameFileName)).barcodeId.trimmed();
}

QString cardState(const QString& dataHome, const QString& gameFileName, int number) {
  const auto record = card(dataHome, gameFileName, number);
  return record ? record->text(games::tcarte::EtatCarte) : QString();
}

QString cardHolder(const QString& dataHome, const QString& gameFileName, int number) {
  const auto record = card(dataHome, gameFileName, number);
  return record ? record->text(games::tcarte::Nom) : QString();
}

namespace {

int countCards(const QString& dataHome, const QString& gameFileName, int field, const QString& value) {
  const auto records =
      platform::RecordFile(gameFilePath(dataHome, gameFileName), games::tcarte::layout()).readAll();
  if (!records) return -1;
  int count = 0;
  for (std::size_t n = 1; n < records->size() && n <= games::gamefile::kCards; ++n)
    count += (*records)[n].text(field) == value ? 1 : 0;
  return count;
}

} // namespace

int cardsInState(const QString& dataHome, const QString& gameFileName, const QString& state) {
  return countCards(dataHome, gameFileName, games::tcarte::EtatCarte, state);
}

int cardsHeldBy(const QString& dataHome, const QString& gameFileName, const QString& holder) {
  return countCards(dataHome, gameFileName, games::tcarte::Nom, holder);
}

QStringList resultLists(const QString& dataHome, const QString& gameFileName) {
  return draw::resultListNames(pathsOf(dataHome), gameFileName);
}

RecordedDraw readResultList(const QString& dataHome, const QString& listName) {
  RecordedDraw recorded;
  const auto lines = draw::readResultList(pathsOf(dataHome), listName);
  if (!lines || lines->isEmpty()) return recorded;
  // The drawn numbers follow the first heading; the cards in play follow "En jeu".
  static const QRegularExpression twoDigits(QStringLiteral("^\\d\\d$"));
  for (int i = 1; i < lines->size() && twoDigits.match(lines->at(i).trimmed()).hasMatch(); ++i)
    recorded.drawn.insert(lines->at(i).trimmed().toInt());
  const int inPlay = lines->indexOf(QStringLiteral("En jeu"));
  for (int i = inPlay + 1; inPlay >= 0 && i < lines->size() && lines->at(i) != QLatin1String("."); ++i)
    recorded.inPlay.append(lines->at(i).trimmed());
  return recorded;
}

} // namespace e2e
