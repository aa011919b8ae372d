#include "shell/ExImpZip.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/ZipArchive.h"
#include "shell/DataPaths.h"
#include "shell/InterfaceTexts.h"
#include "shell/MsgLang.h"

#include <QFileInfo>

namespace shell::backup {

namespace {

// The backup's own texts exist in both languages, titled "Remarque..." or "Note...".
void remark(const InterfaceTexts& texts, const char* french, const char* english) {
  platform::notices().messageBox(QString::fromUtf8(texts.english() ? english : french),
                                 texts.english() ? QStringLiteral("Note...") : QStringLiteral("Remarque..."),
                                 platform::NoticeIcon::Information);
}

bool askYesNo(const QString& question) {
  return MsgDlgLng(QString(), question, platform::mtCustom, {platform::mbYes, platform::mbNo}) ==
         platform::mrYes;
}

// The reason of a failure on a line of its own, as the system or the archiver gave it.
QString withReason(const QString& text, const QString& reason) {
  return reason.isEmpty() ? text : text + u'\r' + reason;
}

} // namespace

QString AddLeadingZerosDt(const QString& Source, int Len) {
  return Source.length() == 1 ? Source.rightJustified(Len, u'0') : Source;
}

QString backupName(const QDateTime& when) {
  const QDate day = when.date();
  const QTime time = when.time();
  const auto two = [](int value) { return AddLeadingZerosDt(QString::number(value), 2); };
  return QStringLiteral("Loto_Sauvegarde_A") + QString::number(day.year()) + u'M' + two(day.month()) + u'J' +
         two(day.day()) + QStringLiteral("_Hr") + two(time.hour()) + QStringLiteral("Mn") +
         two(time.minute()) + QStringLiteral("Sec") + two(time.second()) + QStringLiteral(".zip");
}

NameRefusal checkRestoreName(const QString& fileName) {
  if (fileName.right(3).toUpper() != QLatin1String("ZIP")) return NameRefusal::NotZip;
  if (fileName.left(4).toUpper() != QLatin1String("LOTO")) return NameRefusal::NotLoto;
  return NameRefusal::None;
}

QString dataRoot(const DataPaths& paths) { return paths.fullPath(paths.STR_CHEM_DOSS); }

bool PrepaLanctSauvegardePpal(const InterfaceTexts& texts, const DataPaths& paths,
                              const QString& LocalisationSvg, const QDateTime& now) {
  const QString folder = LocalisationSvg.trimmed();
  if (folder.isEmpty()) {
    remark(texts,
           "Il faut sélectionner un dossier de sauvegarde.\rCliquez sur Parcourir ... Vérifiez aussi les "
           "connexions...",
           "You must select a backup folder.\rClick Browse... Also check connections...");
    return false;
  }
  if (!platform::folderExists(folder)) {
    remark(
        texts,
        "Le dossier de sauvegarde n'est pas accessible, vérifiez ce paramètre.\rLe dossier semble "
        "inexistant. "
        "Vérifiez aussi les connexions ou redéfinir un dossier de sauvegarde.",
        "The backup folder is not accessible, check this setting.\rThe folder does not appear to exist. Also "
        "check the connections or redefine a backup folder.");
    return false;
  }
  const QString archive = folder + u'/' + backupName(now);
  if (QFileInfo::exists(archive) &&
      !askYesNo(QStringLiteral("Un fichier de sauvegarde existe déja, voulez-vous réecrire par dessus ?")))
    return false;
  QString error;
  if (!platform::zip::writeFolderArchive(archive, dataRoot(paths), &error)) {
    platform::notices().messageBox(
        withReason(QStringLiteral("Erreur survenue pendant la création du fichier"), error),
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
    remark(texts, "Il faut sélectionner un fichier à restaurer. Cliquez sur Parcourir ...",
           "You need to select a file to restore. Click Browse...");
    return false;
  }
  if (!platform::fileExists(path)) {
    remark(
        texts,
        "Le fichier de restauration semble absent du disque.\rIl faut relancer le programme ou remettre le "
        "programme dans son dossier d'origine. Vérifiez aussi les connexions",
        "Restore file appears to be missing from disk.\rYou must restart the program or return the program "
        "to "
        "its original folder. Also check the connections");
    return false;
  }
  switch (checkRestoreName(QFileInfo(path).fileName())) {
  case NameRefusal::NotZip:
    remark(texts,
           "Le fichier à restaurer doit être un fichier Zip [compressé].\rIl faut renommer ou choisir un "
           "fichier "
           "valide à restaurer.",
           "The file to restore must be a [compressed] Zip file.\rYou must rename or choose a valid file to "
           "restore.");
    return false;
  case NameRefusal::NotLoto:
    remark(
        texts,
        "Le fichier de restauration doit commencer par les lettres 'Loto'.\rIl faut renommer ou choisir un "
        "fichier valide à restaurer.",
        "The restore file must begin with the letters 'Loto'.\rYou must rename or choose a valid file to "
        "restore.");
    return false;
  case NameRefusal::None: break;
  }
  const QString root = dataRoot(paths);
  if (!platform::folderExists(root)) {
    remark(
        texts,
        "Le dossier de restauration n'est pas accessible vérifier son origine.\rLe dossier semble "
        "inexistant. "
        "Vérifiez aussi les connexions. Relancez l'application.",
        "The restore folder is not accessible check its origin.\rThe folder does not appear to exist. Also "
        "check the connections. Relaunch the app.");
    return false;
  }
  if (!askYesNo(texts.english()
                    ? QStringLiteral("All data files will be replaced with those from the backup to be "
                                     "restored, do you want to continue?")
                    : QStringLiteral("Tous les fichiers de données seront remplacés par ceux de la "
                                     "sauvegarde à restaurer, voulez-vous continuer ?")))
    return false;
  const platform::zip::ExtractOutcome outcome = platform::zip::extractArchive(path, root);
  const QString failureTitle =
      texts.english() ? QStringLiteral("Backup...") : QStringLiteral("Sauvegarde...");
  switch (outcome.status) {
  case platform::zip::ExtractOutcome::Done:
    remark(
        texts,
        "Opération terminée ...\rIl est recommandé de relancer l'application après cette opération de "
        "restauration.",
        "Operation completed...\rIt is recommended to restart the application after this restore operation.");
    return true;
  case platform::zip::ExtractOutcome::Unsafe:
    platform::notices().messageBox(
        (texts.english()
             ? QStringLiteral("This backup holds entries that would land outside the data folder, or "
                              "links: nothing was restored.\r")
             : QStringLiteral("Cette sauvegarde contient des éléments qui sortiraient du dossier des "
                              "données, ou des liens : rien n'a été restauré.\r")) +
            outcome.unsafeEntries.mid(0, 5).join(u'\r'),
        failureTitle, platform::NoticeIcon::Error);
    return false;
  case platform::zip::ExtractOutcome::Unreadable:
  case platform::zip::ExtractOutcome::Failed:
    platform::notices().messageBox(
        withReason(texts.english() ? QStringLiteral("Error occurred while creating file")
                                   : QStringLiteral("Erreur survenue pendant la création du fichier"),
                   outcome.error),
        failureTitle, platform::NoticeIcon::Error);
    return false;
  }
  return false;
}

} // namespace shell::backup
