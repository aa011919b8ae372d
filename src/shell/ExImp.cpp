/*
 * Copies single game files between the games folder and an outside folder: export copies a named
 * game out, and import copies an outside file in under its own name. Both check their inputs in a
 * fixed order (empty field, missing source, header kind, missing target folder). Each stops at the
 * first problem with a notice, asks before replacing an existing file, and hands the copy to the
 * FileCopier. reportCopyFailure then tells of a failed copy. CreationListeCarteCbx builds the
 * window's list from the games folder named in the settings.
 */
#include "shell/ExImp.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "shell/DataPaths.h"
#include "shell/FileCopy.h"
#include "shell/InterfaceTexts.h"
#include "shell/MsgLang.h"
#include "shell/Settings.h"
#include "texts/Common.h"
#include "texts/ExImp.h"

#include <QFileInfo>

namespace shell::exchange {

namespace {

void tell(const QString& text, const QString& title,
          platform::NoticeIcon icon = platform::NoticeIcon::Information) {
  platform::notices().messageBox(text, title, icon);
}

// Only the kinds "A" and "M" count as games, so an unreadable header ("Z"), a missing file (empty)
// or any other kind is refused.
bool isGame(const GameKindReader& kindOf, const QString& path) {
  const QString kind = kindOf(path);
  return kind == QLatin1String("A") || kind == QLatin1String("M");
}

// True only for a Yes answer; No or closing the box keeps the existing file.
bool confirmOverwrite(const InterfaceTexts& texts, const QString& question) {
  return MsgDlgLng(texts.text(texts::ProgramTitle), question, platform::mtCustom,
                   {platform::mbYes, platform::mbNo}) == platform::mrYes;
}

// A cancelled copy returns false with no notice, since reportCopyFailure speaks only for SameFile
// and Failed.
bool copy(const InterfaceTexts& texts, FileCopier& copier, const QString& source,
          const QString& destination) {
  const CopyResult result = copier.CopyFile(source, destination);
  reportCopyFailure(texts, result);
  return result.outcome == CopyResult::Copied;
}

} // namespace

QStringList CreationListeCarteCbx() {
  if (!settings::GamesFolder.isSet())
    return {QStringLiteral("Images indisponibles"), QStringLiteral("Créez un répertoire ...")};
  QStringList games;
  // endsWith is case-sensitive, so "Noel.dat" is listed but "NOEL.DAT" is dropped even if
  // listFiles returned it.
  for (const QString& name : platform::listFiles(settings::GamesFolder.read(), QStringLiteral(".dat")))
    if (name.endsWith(QLatin1String(".dat"))) games.append(name);
  return games;
}

bool exportGame(const InterfaceTexts& texts, const DataPaths& paths, const GameKindReader& kindOf,
                FileCopier& copier, const QString& gameName, const QString& exportFolder) {
  const QString name = gameName.trimmed();
  // The source is built before the checks, but an empty name is refused below before the source is
  // used.
  const QString source = paths.gamesFolder() + name;
  const QString folder = exportFolder.trimmed();
  if (folder.isEmpty()) {
    tell(texts.text(texts::SelectBackupFolderBrowse), texts.text(texts::NoteTitle));
    return false;
  }
  if (name.isEmpty() || !platform::fileExists(source)) {
    tell(texts.text(texts::CardsFileMissing) + u'\r' + texts.text(texts::RestartOrReinstallProgram),
         texts.text(texts::NoteTitle));
    return false;
  }
  // The header kind is read only once the file is known to exist.
  if (!isGame(kindOf, source)) {
    tell(texts.text(texts::CannotReadFileData) + u'\r' + texts.text(texts::RestartOrReinstallProgram),
         texts.text(texts::ExportInvalidFileTitle), platform::NoticeIcon::Error);
    return false;
  }
  if (!platform::folderExists(folder)) {
    tell(texts.text(texts::ExportFolderNotFound) + u'\r' + texts.text(texts::ChooseAnotherFolderBrowse),
         texts.text(texts::NoteTitle));
    return false;
  }
  // The copy keeps the game's own name, so an existing file of that name in the export folder
  // triggers the overwrite question.
  const QString destination = folder + u'/' + name;
  if (QFileInfo::exists(destination) &&
      !confirmOverwrite(texts, texts.text(texts::OverwriteBackupFileQuestion)))
    return false;
  return copy(texts, copier, source, destination);
}

bool importGame(const InterfaceTexts& texts, const DataPaths& paths, const GameKindReader& kindOf,
                FileCopier& copier, const QString& file) {
  const QString source = file.trimmed();
  if (source.isEmpty()) {
    tell(texts.text(texts::SelectGameFileToRestore), texts.text(texts::NoteTitle));
    return false;
  }
  if (!platform::fileExists(source)) {
    tell(texts.text(texts::ImportFileNotFound) + u'\r' + texts.text(texts::RestartOrReinstallProgram),
         texts.text(texts::NoteTitle));
    return false;
  }
  if (!isGame(kindOf, source)) {
    tell(texts.text(texts::FileIsNotAGame) + u'\r' + texts.text(texts::RestartOrReinstallProgram),
         texts.text(texts::ImportInvalidFileTitle), platform::NoticeIcon::Error);
    return false;
  }
  // The games folder is checked only after the file proved to be a game, so a bad file is reported
  // first.
  if (!platform::folderExists(paths.gamesFolder())) {
    tell(texts.text(texts::GamesFolderNotFound) + u'\r' + texts.text(texts::RestartProgramNeeded),
         texts.text(texts::NoteTitle));
    return false;
  }
  // Only the file name part of the source is kept: "D:/saves/Noel.dat" lands as the games folder
  // followed by "Noel.dat".
  const QString destination = paths.gamesFolder() + QFileInfo(source).fileName();
  const QString question = texts.text(texts::OverwriteSameNameGameQuestion);
  if (QFileInfo::exists(destination) && !confirmOverwrite(texts, question)) return false;
  return copy(texts, copier, source, destination);
}

} // namespace shell::exchange
