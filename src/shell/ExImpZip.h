#pragma once

#include <QDateTime>
#include <QString>

class DataPaths;
class InterfaceTexts;

// The backup of the whole data root into one zip archive, and its restore over the data
// root. Every check and outcome is told through the notices; nothing throws.
namespace shell::backup {

// `Source` of one character padded with "0" to `Len`; a longer one unchanged.
QString AddLeadingZerosDt(const QString& Source, int Len);
// "Loto_Sauvegarde_A2024M03J07_Hr09Mn05Sec42.zip" for 7 March 2024 at 09:05:42.
QString backupName(const QDateTime& when);

// Why a restore file name is refused: not a ".zip", or not beginning with "LOTO" (any case).
enum class NameRefusal { None, NotZip, NotLoto };
NameRefusal checkRestoreName(const QString& fileName);

// The data root: the local application-data folder followed by the edition's folder.
QString dataRoot(const DataPaths& paths);

// Checks the backup folder, asks before replacing an archive of the same name, writes the
// archive of the data root named after `now`, and says how it ended. True when written.
bool PrepaLanctSauvegardePpal(const InterfaceTexts& texts, const DataPaths& paths,
                              const QString& LocalisationSvg, const QDateTime& now);

// Checks the archive, asks for confirmation and extracts it over the data root. A
// damaged archive, one with an entry that would land outside the data root, twice the
// same file or a file larger than any of the program's, and one that the disk cannot
// take, restore nothing; so does a failure to write. True when every entry was restored.
bool LanctRestaurationSvgPpal(const InterfaceTexts& texts, const DataPaths& paths,
                              const QString& LocFichierARestaurer);

// Removes what a backup killed or failed on its way left in the backup folder; the
// start-up calls it.
void removeUnfinishedBackups();

} // namespace shell::backup
