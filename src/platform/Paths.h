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

// The order of every file listing: by name without regard to case, ties by exact name.
bool fileNameLess(const QString& a, const QString& b);
// The names (not paths) of the files of `folder` whose extension is `extension`
// (".dat"; compared without regard to case), in fileNameLess order.
QStringList listFiles(const QString& folder, const QString& extension);

// A name typed by the user made fit for a file name: each of / \ : * ? " < > [ ] |
// becomes "-", so the length never changes and the name cannot leave its folder.
QString TraiteNomFic(const QString& name);

// Moves a file to the desktop's trash; false when that fails.
bool DeleteFileToRecycleBin(const QString& path);

} // namespace platform
