#pragma once

#include "platform/FileFailure.h"
#include "platform/Record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class DataPaths;
class InterfaceTexts;

// A raffle: a series file of 10,001 numbered tickets (`TTombolaBase`, record n holds
// ticket n; record 0 is never issued) that records which tickets were printed, and a
// ticket template of the same name (`TTombolaModele`) with the texts printed on each
// ticket and its stub.
namespace printing::tombola {

constexpr int kTickets = 10000;

const platform::RecordLayout& TTombolaBaseLayout();
const platform::RecordLayout& TTombolaModeleLayout();

// Ticket states: free, and printed for good.
inline const QString kFree = QStringLiteral("E");
inline const QString kPrinted = QStringLiteral("J");

// A ticket number as the files and lists write it: five digits.
inline QString ticketText(int number) { return QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0')); }

// The texts of the ticket template. The fourth stub text is kept but never shown.
struct TombolaTemplate {
  QString Organisateur, Titre;
  std::array<QString, 5> Ligne;
  std::array<QString, 2> PetiteLigne;
  std::array<QString, 4> Souche;
  bool operator==(const TombolaTemplate&) const = default;
};

// The template a new raffle starts with, in the interface language.
TombolaTemplate defaultTemplate(const InterfaceTexts& texts);
platform::Record templateRecord(const TombolaTemplate& texts);
TombolaTemplate templateOf(const platform::Record& record);

// Record n of a new series `fileName` (`GenereCarteTbl`).
platform::Record ticketRecord(int n, const QString& fileName);

// Outcome of a request on a raffle's files.
enum class Outcome { Done, Missing, Failed };

// The raffle folders and the operations on one raffle's files.
class TombolaStore {
public:
  explicit TombolaStore(const DataPaths& paths);

  // The file name of a typed raffle name: trimmed, made fit, then ".dat".
  static QString fileName(const QString& typed);
  // The template files whose extension is exactly ".dat", sorted; nullopt without the folder.
  std::optional<QStringList> list() const;
  bool templateFolderExists() const;
  QString seriesPath(const QString& fileName) const { return series_ + fileName; }
  QString templatePath(const QString& fileName) const { return templates_ + fileName; }
  // A raffle holds the name already: its series in the same or other capitals (a second
  // series would issue its ticket numbers again), or its template in other capitals. A
  // template of the same name left without its series is not in use: it is replaced once asked.
  bool nameInUse(const QString& fileName) const;

  // Writes the template (replacing any) and a new series of tickets 0 to 10000, all free.
  Outcome create(const QString& fileName, const TombolaTemplate& texts, platform::FileFailure* failure) const;
  std::optional<TombolaTemplate> readTemplate(const QString& fileName) const;
  // Replaces the template of an existing raffle; Missing when its file is not there.
  Outcome writeTemplate(const QString& fileName, const TombolaTemplate& texts,
                        platform::FileFailure* failure) const;

  // The numbers (five digits, file order) of the tickets in `state`, ticket 0 aside;
  // nullopt when the series file is missing.
  std::optional<QStringList> tickets(const QString& fileName, const QString& state) const;
  // Marks the tickets printed, all in one change of the file; a number whose record does
  // not carry it is passed over.
  Outcome markPrinted(const QString& fileName, const QStringList& numbers,
                      platform::FileFailure* failure) const;

  // The `count` lowest free tickets among 1 to 9999, marked printed (`ValidCrDir`).
  struct NewTickets {
    Outcome outcome = Outcome::Done;
    QStringList numbers; // ascending; empty when too few were free
    qint64 records = 0;  // the series file's record count, for the limit message
    platform::FileFailure failure;
  };
  NewTickets takeNewTickets(const QString& fileName, int count) const;

private:
  QString series_, templates_;
};

} // namespace printing::tombola
