#include "HallFiles.h"

#include "Processes.h"

#include "draw/ExoResults.h"
#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/Ean13.h"
#include "platform/Record.h"
#include "platform/RecordJournal.h"
#include "shell/DataPaths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace e2e {

namespace {

DataPaths pathsOf(const QString& dataHome) { return DataPaths(QStringLiteral("ZWK"), true, dataHome); }

// The file's records, unless a journal lies beside it before or after the read: the program
// is then changing records in place.
std::optional<std::vector<platform::Record>> recordsOutsideAChange(const QString& path) {
  const QString journal = platform::journal::pathOf(path);
  QFile file(path);
  if (QFile::exists(journal) || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (QFile::exists(journal)) return std::nullopt;
  return platform::recordsOf(bytes, games::tcarte::layout());
}

// The game file's records as the program last left them, waiting a little for a change under
// way to end. The program's own readers would play a journal back; this one never does, as from
// this process that would write into the program's change while the program makes it.
std::optional<std::vector<platform::Record>> settledCards(const QString& dataHome,
                                                          const QString& gameFileName) {
  const QString path = gameFilePath(dataHome, gameFileName);
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (auto records = recordsOutsideAChange(path)) return records;
    if (clock.hasExpired(e2e::patient(5000))) return std::nullopt;
    QThread::msleep(20);
  }
}

std::optional<platform::Record> card(const QString& dataHome, const QString& gameFileName, int number) {
  const auto records = settledCards(dataHome, gameFileName);
  if (!records || number < 0 || static_cast<std::size_t>(number) >= records->size()) return std::nullopt;
  return (*records)[static_cast<std::size_t>(number)];
}

} // namespace

QString gameFilePath(const QString& dataHome, const QString& gameFileName) {
  return pathsOf(dataHome).gamesFolder() + gameFileName;
}

QString barcodeId(const QString& dataHome, const QString& gameFileName) {
  const auto header = card(dataHome, gameFileName, 0);
  return header ? header->text(games::tcarte::InfMB).trimmed() : QString();
}

QString cardCode(const QString& dataHome, const QString& gameFileName, int number) {
  const QString id = barcodeId(dataHome, gameFileName);
  if (id.size() != 7) return {};
  const QString twelve = id + QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
  return twelve + QString::number(platform::ean13::checkDigit(twelve));
}

QString cardText(const QString& dataHome, const QString& gameFileName, int number, int field) {
  const auto record = card(dataHome, gameFileName, number);
  return record ? record->text(field) : QString();
}

QString cardState(const QString& dataHome, const QString& gameFileName, int number) {
  return cardText(dataHome, gameFileName, number, games::tcarte::EtatCarte);
}

QString cardHolder(const QString& dataHome, const QString& gameFileName, int number) {
  return cardText(dataHome, gameFileName, number, games::tcarte::Nom);
}

int cardsWith(const QString& dataHome, const QString& gameFileName, int field, const QString& value) {
  const auto records = settledCards(dataHome, gameFileName);
  if (!records) return -1;
  int count = 0;
  for (std::size_t n = 1; n < records->size() && n <= games::gamefile::kCards; ++n)
    count += (*records)[n].text(field) == value ? 1 : 0;
  return count;
}

int cardsInState(const QString& dataHome, const QString& gameFileName, const QString& state) {
  return cardsWith(dataHome, gameFileName, games::tcarte::EtatCarte, state);
}

int cardsHeldBy(const QString& dataHome, const QString& gameFileName, const QString& holder) {
  return cardsWith(dataHome, gameFileName, games::tcarte::Nom, holder);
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
