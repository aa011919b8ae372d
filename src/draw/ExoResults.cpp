/*
 * Builds the lines of a draw's result list and writes them to the results folder as CP1252 text
 * with CRLF line ends. It also lists, reads, details and deletes such lists. Each section is a
 * heading, its entries, then "." filler lines, which mostly round the section to a multiple of
 * eight lines. A file name is the game file's name, then " Date ", then the draw time in the
 * interface language, and resultListNames matches that form. detailedResultLines turns the card
 * numbers of a stored list back into rows and holders read from the game file.
 */
#include "draw/ExoResults.h"

#include "draw/TirageEngine.h"
#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "shell/DataPaths.h"
#include "shell/InterfaceTexts.h"
#include "texts/Common.h"
#include "texts/Exo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>

namespace draw {

namespace {

// A heading, the entries, then "." lines up to `fillers`.
void appendSection(QStringList& lines, const QString& heading, const QStringList& entries, int fillers) {
  lines.append(heading);
  lines.append(entries);
  for (int i = 0; i < fillers; ++i)
    lines.append(QStringLiteral("."));
}

// Fillers bring heading plus entries to a multiple of eight: 3 entries give 4 (1 + 3 + 4 = 8), and
// 8 entries give 7 (16 lines). 0 entries give 7.
int fillTo8(qsizetype entries) { return 7 - static_cast<int>(entries % 8); }

QStringList twoDigitList(const QList<int>& numbers) {
  QStringList texts;
  for (int n : numbers)
    texts.append(twoDigits(n));
  return texts;
}

QStringList sorted(QStringList list) {
  list.sort();
  return list;
}

QString resultsFolder(const DataPaths& paths) { return paths.fullPath(paths.STR_CHEM_RESULT_SL); }

// `AfficheCarteMan`: the number, then the rows (the cells are stored column by column),
// each cell after a point and each row closed by ".-", then the holder.
QString cardDisplay(const QString& lgnCarte, const QString& holder) {
  // A line that does not parse as a card keeps its number and holder, with nothing between the two
  // separators.
  const auto card = games::gamefile::parseLgnCarte(lgnCarte);
  QString rows;
  if (card) {
    const int cells = static_cast<int>(card->cells.size());
    // Each row takes every perColumn-th cell: with 3 per column, row 0 takes cells 0, 3, 6 and row
    // 1 takes cells 1, 4, 7.
    const int perColumn = card->type() == games::gamefile::GameType::Loto ? 3 : 5;
    for (int row = 0; row < perColumn; ++row) {
      for (int cell = row; cell < cells; cell += perColumn)
        rows += u'.' + lgnCarte.mid(6 + 3 * cell, 2);
      rows += QStringLiteral(".-");
    }
  }
  return lgnCarte.left(5) + QStringLiteral("  >  ") + rows + QStringLiteral("  >  ") + holder;
}

// The label that a section heading gives its cards; nullopt for any other line. A
// 75-ball list's own sections label their cards with their heading.
std::optional<QString> sectionLabel(const InterfaceTexts& texts, const QString& line) {
  if (line == texts.text(texts::FullCardHeading)) return texts.text(texts::FullCardAbbrev);
  if (line == texts.text(texts::TwoRowsHeading)) return texts.text(texts::TwoRowsAbbrev); // "2R": two rows
  if (line == texts.text(texts::OneRowHeading)) return texts.text(texts::OneRowAbbrev);   // "1R": one row
  // These 75-ball headings are the literal words that resultLines75 writes, so they match whatever
  // the interface language.
  for (const char* heading : {"mdl A", "mdl B", "En jeu"})
    if (line == QLatin1String(heading)) return line;
  return std::nullopt;
}

} // namespace

QStringList resultLines90(const InterfaceTexts& texts, const TirageEngine& engine) {
  const QStringList drawn = twoDigitList(engine.drawnAscending());
  const QStringList full = engine.list(Category::TLG);
  // Each merged pair of categories is sorted again, so its cards interleave in textual order.
  const QStringList two = sorted(engine.list(Category::DL) + engine.list(Category::TLGU));
  const QStringList one = sorted(engine.list(Category::SLL) + engine.list(Category::DLU));
  QStringList lines;
  appendSection(lines, texts.text(texts::CalledNumbersHeading), drawn, fillTo8(drawn.size()));
  appendSection(lines, texts.text(texts::FullCardHeading), full, fillTo8(full.size()));
  appendSection(lines, texts.text(texts::TwoRowsHeading), two, fillTo8(two.size()));
  // The last section takes three fillers beyond the rounding: 2 entries give 5 + 3 = 8 fillers.
  appendSection(lines, texts.text(texts::OneRowHeading), one, fillTo8(one.size()) + 3);
  return lines;
}

QStringList resultLines75(const InterfaceTexts& texts, const Results75& results) {
  const QStringList drawn = twoDigitList(results.drawn);
  QStringList lines;
  appendSection(lines, texts.text(texts::CalledNumbersHeading), drawn, fillTo8(drawn.size()));
  appendSection(lines, texts.text(texts::FullCardHeading), results.full, fillTo8(results.full.size()));
  // The pattern sections count their heading: 1 to 8 filler lines.
  const auto pattern = [&](const QString& name, const char* heading, const QStringList& cards) {
    // A pattern without a name is left out entirely. With n cards, 7 cards give 8 fillers (16
    // lines), where fillTo8 would give none.
    if (!name.isEmpty()) appendSection(lines, QLatin1String(heading), cards, 8 - (1 + cards.size()) % 8);
  };
  pattern(results.patternAName, "mdl A", results.patternA);
  pattern(results.patternBName, "mdl B", results.patternB);
  const QStringList inPlay = sorted(results.inPlay);
  appendSection(lines, QStringLiteral("En jeu"), inPlay, fillTo8(inPlay.size()));
  return lines;
}

QString resultFileName(const InterfaceTexts& texts, const QString& gamePath, const QDateTime& when) {
  // Colons become hyphens, because a file name cannot hold them. Points, which abbreviated day or
  // month names may carry, are dropped before TraiteNomFic handles the rest.
  const QLocale locale(texts.english() ? QLocale::English : QLocale::French);
  QString date = locale.toString(when, QStringLiteral("ddd d MMM yyyy HH:mm:ss"));
  date.replace(u':', u'-');
  date.remove(u'.');
  return QFileInfo(gamePath).fileName() + QStringLiteral(" Date ") + platform::TraiteNomFic(date) +
         QStringLiteral(".txt");
}

QString resultListTitle(const QString& resultPath) {
  const QString name = QFileInfo(resultPath).fileName();
  // A name without the extension is returned whole.
  return name.endsWith(u".txt") ? name.chopped(4) : name;
}

std::optional<QString> writeResultList(const InterfaceTexts& texts, const DataPaths& paths,
                                       const QString& gamePath, const QStringList& lines,
                                       const QDateTime& when, QString* error, ResultListRetry retry) {
  const QString folder = resultsFolder(paths);
  // The advice names what to do before the retry the caller asked for.
  const TextId advice = retry == ResultListRetry::CloseAgain ? texts::ResultListCloseAgainAdvice
                                                             : texts::ResultListNewSessionAdvice;
  const auto failed = [&](const platform::FileFailure& failure) {
    if (error)
      *error = texts.text(texts::ResultListNotSaved) + u'\n' + platform::causeLine(failure, texts.english()) +
               u'\n' + texts.text(advice).arg(QDir::toNativeSeparators(platform::nearestExisting(folder)));
    return std::nullopt;
  };
  // A missing folder is made again: the results of an evening must not be lost.
  platform::FileFailure failure;
  if (!platform::createFolderPath(folder, &failure)) return failed(failure);
  QByteArray content;
  for (const QString& line : lines)
    content += platform::cp1252::encode(line) + "\r\n";
  const QString path = folder + resultFileName(texts, gamePath, when);
  if (!platform::replaceFile(path, content, &failure)) return failed(failure);
  return path;
}

QStringList resultListNames(const DataPaths& paths, const QString& gameFileName) {
  // The whole game name and " Date ": a game whose name merely begins like it shows none of these.
  const QString prefix = gameFileName + QStringLiteral(" Date ");
  QStringList names;
  for (const QString& name : platform::listFiles(resultsFolder(paths), QStringLiteral(".txt")))
    if (name.startsWith(prefix) && name.endsWith(u".txt")) names.append(name);
  return names;
}

std::optional<QStringList> readResultList(const DataPaths& paths, const QString& name) {
  QFile file(resultsFolder(paths) + name);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QStringList lines = platform::cp1252::decode(file.readAll()).split(QStringLiteral("\r\n"));
  // A file ending in CRLF splits into one trailing empty element, and only that one is dropped.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QStringList detailedResultLines(const InterfaceTexts& texts, const QString& gamePath,
                                const QStringList& lines) {
  const platform::RecordFile game(gamePath, games::tcarte::layout());
  QString gain; // the label of the last heading above
  QStringList detailed;
  for (const QString& line : lines) {
    // A known heading only sets the label for the card lines below it. Other lines, such as the
    // called-numbers heading or "." fillers, fail the number test and leave the label unchanged.
    if (const auto label = sectionLabel(texts, line)) {
      gain = *label;
      continue;
    }
    bool number = false;
    const int card = line.toInt(&number);
    // The length test keeps drawn numbers out: "07" is skipped, while "00042" reads record 42.
    if (!number || line.size() <= 2 || card <= 0) continue;
    const auto record = game.read(card);
    if (!record) continue;
    const QString lgnCarte = record->text(games::tcarte::LgnCarte);
    // A record whose line starts with another number is left out.
    if (lgnCarte.startsWith(line))
      detailed.append(gain + QStringLiteral(" > ") + cardDisplay(lgnCarte, record->text(games::tcarte::Nom)));
  }
  return detailed;
}

bool deleteResultList(const InterfaceTexts& texts, const DataPaths& paths, const QString& name,
                      QString* error) {
  const QString path = resultsFolder(paths) + name;
  // The name must be a plain file name: any slash or backslash, ".", or ".." is refused, so the
  // path stays inside the results folder.
  const bool inFolder = !name.contains(u'/') && !name.contains(u'\\') && name != u".." && name != u".";
  if (!inFolder || !platform::fileExists(path)) {
    if (error)
      *error = texts.text(texts::CardInfoUnreadableInDataFolder) + u'\n' +
               texts.text(texts::RestartOrReinstallProgram);
    return false;
  }
  platform::FileFailure failure;
  // The file goes to the recycle bin, and a failure reports the system's cause.
  if (!platform::DeleteFileToRecycleBin(path, &failure)) {
    if (error)
      *error =
          texts.text(texts::ResultListNotDeleted) + u'\n' + platform::causeLine(failure, texts.english());
    return false;
  }
  return true;
}

} // namespace draw
