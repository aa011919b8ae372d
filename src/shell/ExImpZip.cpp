/*
 * Backs up the whole data root into one zip archive named after the date and time, and restores
 * such an archive over the data root. Both paths check their inputs in order and stop at the first
 * problem with a notice. They then ask before replacing anything and leave writing and extraction
 * to platform::zip. restoreFailure turns an extraction outcome that is not Done into the message
 * shown. Unfinished temporaries share the "Loto_Sauvegarde_" prefix; each new backup removes them
 * from its folder, and so does removeUnfinishedBackups at start-up.
 */
#include "shell/ExImpZip.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/ZipArchive.h"
#include "shell/DataPaths.h"
#include "shell/InterfaceTexts.h"
#include "shell/MsgLang.h"
#include "shell/Settings.h"
#include "texts/ExImp.h"

#include <QFileInfo>

namespace shell::backup {

namespace {

// The backup's own texts exist in both languages, titled "Remarque..." or "Note...".
void zipRemark(const InterfaceTexts& texts, const QString& text) {
  platform::notices().messageBox(text, texts.text(texts::BackupNoteTitle), platform::NoticeIcon::Information);
}

bool askYesNo(const QString& question) {
  return MsgDlgLng(QString(), question, platform::mtCustom, {platform::mbYes, platform::mbNo}) ==
         platform::mrYes;
}

// Temporaries of the backups, "Loto_Sauvegarde_A….zip" followed by random letters.
const QString backupPrefix = QStringLiteral("Loto_Sauvegarde_");

// Rounds up to whole mebibytes: 0 gives "0", 1 byte gives "1", 1048577 bytes gives "2".
QString megabytes(qint64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); }

// Why a restore changed nothing, or stopped, in the interface language.
QString restoreFailure(const InterfaceTexts& texts, const platform::zip::ExtractOutcome& outcome) {
  using platform::zip::ExtractOutcome;
  // The entries at fault follow, a few of them: enough to find them in the archive.
  const QString entries =
      outcome.entries.isEmpty() ? QString() : u'\r' + outcome.entries.mid(0, 5).join(u'\r');
  // The cause line is built for every status, but only Failed and Stopped append it.
  const QString cause = u'\r' + platform::causeLine(outcome.failure, texts.english());
  switch (outcome.status) {
  // The statuses that list entries add at most five of them, one per line after the text.
  case ExtractOutcome::Damaged: return texts.text(texts::BackupDamagedNothingRestored) + entries;
  case ExtractOutcome::Unsafe: return texts.text(texts::BackupEntriesEscapeDataFolder) + entries;
  case ExtractOutcome::Duplicate: return texts.text(texts::BackupHoldsDuplicateFile) + entries;
  case ExtractOutcome::TooLarge:
    return texts.text(texts::BackupFileTooLarge).arg(megabytes(platform::zip::MaxEntryBytes)) + entries;
  case ExtractOutcome::NoRoom:
    // The space needed is rounded up while the free space is rounded down by the shift: needing
    // 1.5 MiB with 1.9 MiB free shows 2 needed and 1 free.
    return texts.text(texts::BackupNotEnoughDiskSpace)
        .arg(megabytes(outcome.bytesNeeded), QString::number(outcome.bytesFree >> 20));
  case ExtractOutcome::Failed: return texts.text(texts::BackupFilesNotWritten) + cause;
  case ExtractOutcome::Stopped:
    // Stopped gives the entries placed out of those to place, so the user learns the data root now
    // holds part of the archive.
    return texts.text(texts::RestoreStoppedPartway).arg(outcome.placed).arg(outcome.toPlace) + cause;
  case ExtractOutcome::Done: break;
  }
  // Done gives an empty text; the caller calls this only when the status is not Done.
  return QString();
}

} // namespace

QString AddLeadingZerosDt(const QString& Source, int Len) {
  // Only a length of one is padded: "7" with Len 2 gives "07", while "" and "12" come back
  // unchanged.
  return Source.length() == 1 ? Source.rightJustified(Len, u'0') : Source;
}

QString backupName(const QDateTime& when) {
  const QDate day = when.date();
  const QTime time = when.time();
  const auto two = [](int value) { return AddLeadingZerosDt(QString::number(value), 2); };
  // Two-digit fields make the names sort by time; two backups in the same second get the same name
  // and meet the overwrite question.
  return QStringLiteral("Loto_Sauvegarde_A") + QString::number(day.year()) + u'M' + two(day.month()) + u'J' +
         two(day.day()) + QStringLiteral("_Hr") + two(time.hour()) + QStringLiteral("Mn") +
         two(time.minute()) + QStringLiteral("Sec") + two(time.second()) + QStringLiteral(".zip");
}

NameRefusal checkRestoreName(const QString& fileName) {
  // The last three characters are compared without the dot and in any case, so "Loto.ZIP" passes.
  // The zip test comes first, so "Loto.rar" is refused as NotZip.
  if (fileName.right(3).toUpper() != QLatin1String("ZIP")) return NameRefusal::NotZip;
  if (fileName.left(4).toUpper() != QLatin1String("LOTO")) return NameRefusal::NotLoto;
  return NameRefusal::None;
}

QString dataRoot(const DataPaths& paths) { return paths.fullPath(paths.STR_CHEM_DOSS); }

bool PrepaLanctSauvegardePpal(const InterfaceTexts& texts, const DataPaths& paths,
                              const QString& LocalisationSvg, const QDateTime& now) {
  const QString folder = LocalisationSvg.trimmed();
  if (folder.isEmpty()) {
    zipRemark(texts, texts.text(texts::MustSelectBackupFolder));
    return false;
  }
  if (!platform::folderExists(folder)) {
    zipRemark(texts, texts.text(texts::BackupFolderNotAccessible));
    return false;
  }
  const QString archive = folder + u'/' + backupName(now);
  if (QFileInfo::exists(archive) &&
      !askYesNo(QStringLiteral("Un fichier de sauvegarde existe déja, voulez-vous réecrire par dessus ?")))
    return false;
  // Runs after the overwrite question, so answering No leaves earlier unfinished archives in
  // place.
  platform::zip::removeUnfinishedArchives(folder, backupPrefix);
  platform::FileFailure failure;
  // On failure the notice adds the cause line in the interface language, while its own texts stay
  // French.
  if (!platform::zip::writeFolderArchive(archive, dataRoot(paths), &failure)) {
    platform::notices().messageBox(QStringLiteral("Erreur survenue pendant la création du fichier\r") +
                                       platform::causeLine(failure, texts.english()),
                                   QStringLiteral("Sauvegarde..."), platform::NoticeIcon::Error);
    return false;
  }
  platform::notices().messageBox(QStringLiteral("Opération terminée"), QStringLiteral("Sauvegarde..."),
                                 platform::NoticeIcon::Information);
  return true;
}

bool LanctRestaurationSvgPpal(const InterfaceTexts& texts, const DataPaths& paths,
                              const QString& LocFichierARestaurer) {
  const QString path = LocFichierARestaurer.trimmed();
  if (path.isEmpty()) {
    zipRemark(texts, texts.text(texts::SelectBackupFileToRestore));
    return false;
  }
  if (!platform::fileExists(path)) {
    zipRemark(texts, texts.text(texts::RestoreFileMissing));
    return false;
  }
  // Only the file name is checked; the folder the archive sits in can be named anything.
  switch (checkRestoreName(QFileInfo(path).fileName())) {
  case NameRefusal::NotZip: zipRemark(texts, texts.text(texts::RestoreFileMustBeZip)); return false;
  case NameRefusal::NotLoto: zipRemark(texts, texts.text(texts::RestoreFileMustStartWithLoto)); return false;
  case NameRefusal::None: break;
  }
  const QString root = dataRoot(paths);
  if (!platform::folderExists(root)) {
    zipRemark(texts, texts.text(texts::RestoreFolderNotAccessible));
    return false;
  }
  // The confirmation comes after every check, so the user is asked only about a restore that can
  // start.
  if (!askYesNo(texts.text(texts::ReplaceAllDataFilesQuestion))) return false;
  const platform::zip::ExtractOutcome outcome = platform::zip::extractArchive(path, root);
  if (outcome.status != platform::zip::ExtractOutcome::Done) {
    platform::notices().messageBox(restoreFailure(texts, outcome), texts.text(texts::BackupDialogTitle),
                                   platform::NoticeIcon::Error);
    return false;
  }
  zipRemark(texts, texts.text(texts::RestoreDoneRestartAdvised));
  return true;
}

void removeUnfinishedBackups() {
  platform::zip::removeUnfinishedArchives(settings::BackupFolder.read(), backupPrefix);
}

} // namespace shell::backup
