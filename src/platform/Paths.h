#pragma once

#include "platform/FileFailure.h"

#include <QString>
#include <QStringList>

// Folders, file predicates and the one sorted listing every window uses.
namespace platform {

// The user's local application-data folder, without a trailing separator;
// empty when the desktop cannot tell (callers treat that as a failure).
QString localAppDataFolder();

// Where the program's read-only assets lie: beside the executable, unless the
// environment variable PELLANDRA_PROGRAM_DIR names another folder (tests, installs).
QString programFolder();

// Where the file pickers start: the user's documents folder, or the home folder when
// there is none; never the folder the program is installed in.
QString userDocumentsFolder();

bool fileExists(const QString& path);   // an existing regular file, never a folder
bool folderExists(const QString& path); // an existing folder
// Creates one folder whose parent must already exist; true when it exists afterwards.
bool createFolder(const QString& path, FileFailure* failure = nullptr);
// Creates a folder and whichever of its parents are missing; true when it exists afterwards.
// A failure names the folder that could not be made and the system's own cause.
bool createFolderPath(const QString& path, FileFailure* failure = nullptr);
// What takes or refuses a new entry at `path`: the path itself when something stands there,
// else the nearest of its parents that exists (the results folder gone: the folder it was in).
QString nearestExisting(const QString& path);

// The order of every file listing: by name without regard to case, ties by exact name.
bool fileNameLess(const QString& a, const QString& b);
// The names (not paths) of the files of `folder` whose extension is exactly `extension`
// (".dat", never ".DAT"), in fileNameLess order: every window lists a folder alike, so a
// position in one list names the same file in all.
QStringList listFiles(const QString& folder, const QString& extension);
// The file of `folder` named `name` without regard to case (the exact spelling first);
// empty when there is none.
QString findFileNoCase(const QString& folder, const QString& name);
// True when `folder` holds a file or folder named `name`, or named so but for case:
// two names that differ only in case are one name.
bool nameTaken(const QString& folder, const QString& name);

// A name typed by the user made fit for a file name: each of / \ : * ? " < > [ ] |
// becomes "-", so the length never changes and the name cannot leave its folder.
QString TraiteNomFic(const QString& name);

// What keeps a cleaned name from becoming a file name; None when nothing does.
enum class NameFault { None, Empty, ControlCharacter, OnlyDots };
// Control characters (NUL included) cut or garble a file name, and a name of dots only
// names a folder ("." and "..") or a hidden file.
NameFault nameFault(const QString& name);

// Moves a file to the desktop's trash; false when that fails, with the system's cause.
bool DeleteFileToRecycleBin(const QString& path, FileFailure* failure = nullptr);

} // namespace platform
