#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DataPaths;
class InterfaceTexts;

// Result lists: the text files that record each draw in the results folder, one line per
// entry, in sections that fill whole groups of eight lines (the summary print puts eight
// lines on a row).
namespace draw {

class TirageEngine;

// The 90-ball list: drawn numbers, full cards, two lines (with the cards one short of a
// full card), one line (with the cards one short of two lines).
QStringList resultLines90(const InterfaceTexts& texts, const TirageEngine& engine);

struct Results75 {
  QList<int> drawn;     // ascending
  QStringList full;     // `TLG`
  QString patternAName; // empty: the draw had no pattern A
  QStringList patternA; // `TLPA`
  QString patternBName;
  QStringList patternB; // `TLPB`
  QStringList inPlay;   // every card in play
};
QStringList resultLines75(const InterfaceTexts& texts, const Results75& results);

// "<game>.dat Date <ddd d MMM yyyy HH-mm-ss>.txt", day and month in the interface language.
QString resultFileName(const InterfaceTexts& texts, const QString& gamePath, const QDateTime& when);

// The heading of a printed result list: its file name without ".txt".
QString resultListTitle(const QString& resultPath);

// What the draw does again once the organiser has mended the disk: the list is written when
// the draw closes, or when a new session begins.
enum class ResultListRetry { CloseAgain, NewSessionAgain };

// Writes the list into the results folder, creating the folder when it is missing, and
// answers the file's path; a list of the same game written in the same second is replaced.
// On a failure `error` is the whole message: what failed, the system's cause (of the folder's
// creation or of the file's write), and what to do before `retry`. The draw's numbers are only
// on its screen then, so the message never sends the organiser away from it.
std::optional<QString> writeResultList(const InterfaceTexts& texts, const DataPaths& paths,
                                       const QString& gamePath, const QStringList& lines,
                                       const QDateTime& when, QString* error,
                                       ResultListRetry retry = ResultListRetry::CloseAgain);

// The result lists of a game (names beginning with the game file's name and " Date "), sorted.
QStringList resultListNames(const DataPaths& paths, const QString& gameFileName);

// The lines of one result list of the results folder; nullopt when it cannot be read.
std::optional<QStringList> readResultList(const DataPaths& paths, const QString& name);

// The detailed form of a result list (`RechercheImp` over each line): every card of a
// section, labelled after the section, with its three rows and its holder, as the game
// file `gamePath` holds it; lines that name no card of the game are left out.
QStringList detailedResultLines(const InterfaceTexts& texts, const QString& gamePath,
                                const QStringList& lines);

// Moves one result list to the trash; `name` must be a list of the results folder.
bool deleteResultList(const InterfaceTexts& texts, const DataPaths& paths, const QString& name,
                      QString* error);

} // namespace draw
