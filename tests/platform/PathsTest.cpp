#include "platform/Paths.h"
#include "support/InjectedWriteFailure.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <gtest/gtest.h>

using namespace platform;

TEST(TraiteNomFicTest, ReplacesEachForbiddenCharacterAndKeepsTheLength) {
  const struct {
    QString typed, expected;
  } cases[] = {
      {"Loto de Noël 2026", "Loto de Noël 2026"},
      {"a/b:c[d]e*f", "a-b-c-d-e-f"},
      {"\\?\"<>|", "------"},
      {"..", ".."},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TraiteNomFic(c.typed), c.expected) << c.typed.toStdString();
    EXPECT_EQ(TraiteNomFic(c.typed).size(), c.typed.size());
  }
}

// Every window lists a folder through this one function, so the same position names the
// same game in all of them: ".DAT" and ".Dat" are no games.
TEST(ListFilesTest, SortsByNameWithoutRegardToCaseAndMatchesTheExtensionExactly) {
  TempFolder folder;
  for (const char* name : {"b.dat", "A.dat", ".DAT", "a.dat", "notes.txt", "Zed.Dat", "X.DAT", "..dat"})
    folder.write(name, "x");
  QDir(folder.path()).mkdir("folder.dat"); // a folder is not a file
  EXPECT_EQ(listFiles(folder.path(), ".dat"), (QStringList{"..dat", "A.dat", "a.dat", "b.dat"}));
  EXPECT_TRUE(listFiles(folder.file("missing"), ".dat").isEmpty());
}

TEST(NameFaultTest, ControlCharactersAndDotsOnlyCannotNameAFile) {
  const struct {
    QString name;
    NameFault fault;
  } cases[] = {
      {"Loto de Noël", NameFault::None},
      {"   ", NameFault::None}, // blanks are a name
      {"a.b", NameFault::None},
      {"..a", NameFault::None},
      {"v1.", NameFault::None},
      {"", NameFault::Empty},
      {QString("Nul") + QChar(0) + "x", NameFault::ControlCharacter},
      {QString(QChar(0)), NameFault::ControlCharacter},
      {"two\nlines", NameFault::ControlCharacter},
      {"tab\there", NameFault::ControlCharacter},
      {"cr\r", NameFault::ControlCharacter},
      {"esc\x1b", NameFault::ControlCharacter},
      {"del\x7f", NameFault::ControlCharacter},
      {QString("c1") + QChar(0x85), NameFault::ControlCharacter},
      {".", NameFault::OnlyDots},
      {"..", NameFault::OnlyDots},
      {"...", NameFault::OnlyDots},
      {QString(60, u'.'), NameFault::OnlyDots},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nameFault(c.name), c.fault) << c.name.toStdString();
}

TEST(NameTakenTest, ANameDifferingOnlyInCaseIsTaken) {
  TempFolder folder;
  folder.write("Cut file.dat", "x");
  QDir(folder.path()).mkdir("Folder.dat");
  const QString path = folder.path() + "/";
  for (const char* taken : {"Cut file.dat", "CUT FILE.dat", "cut file.DAT", "folder.dat"})
    EXPECT_TRUE(nameTaken(path, taken)) << taken;
  for (const char* free : {"Cut file2.dat", "Cut.dat", "Cut file"})
    EXPECT_FALSE(nameTaken(path, free)) << free;
  EXPECT_EQ(findFileNoCase(path, "CUT FILE.DAT"), path + "Cut file.dat");
  EXPECT_TRUE(findFileNoCase(path, "folder.dat").isEmpty()); // files only
}

TEST(PathsTest, FileAndFolderPredicatesAndSingleLevelCreation) {
  TempFolder folder;
  const QString file = folder.write("f.dat", "x");
  EXPECT_TRUE(fileExists(file));
  EXPECT_FALSE(fileExists(folder.path()));
  EXPECT_TRUE(folderExists(folder.path()));
  EXPECT_FALSE(folderExists(file));
  EXPECT_TRUE(createFolder(folder.file("one")));
  EXPECT_TRUE(createFolder(folder.file("one"))); // already there
  EXPECT_FALSE(createFolder(folder.file("two/three")));
}

// Every missing folder is made; what stops it is named by the system's own cause, a file in the
// way of the folder or of one above it included.
TEST(PathsTest, FolderPathCreationKeepsTheCauseOfWhatStoppedIt) {
  TempFolder folder;
  EXPECT_TRUE(createFolderPath(folder.file("a/b/c")));
  EXPECT_TRUE(folderExists(folder.file("a/b/c")));
  EXPECT_TRUE(createFolderPath(folder.file("a/b/c"))); // already there
  const QString file = folder.write("f.dat", "x");
  for (const QString& path : {file, file + "/below/more"}) {
    FileFailure failure;
    EXPECT_FALSE(createFolderPath(path, &failure));
    EXPECT_EQ(failure.systemError, EEXIST) << path.toStdString();
  }
  FileFailure failure;
  {
    const RefusedFolderCreation readOnlyDisk(EROFS);
    EXPECT_FALSE(createFolderPath(folder.file("d/e"), &failure));
  }
  EXPECT_EQ(failure.systemError, EROFS);
  EXPECT_FALSE(QFileInfo::exists(folder.file("d")));
}

TEST(PathsTest, LocalAppDataFolderIsAbsolute) {
  const QString folder = localAppDataFolder();
  ASSERT_FALSE(folder.isEmpty());
  EXPECT_TRUE(QDir::isAbsolutePath(folder));
}

TEST(PathsTest, DeleteToRecycleBinMovesTheFileAway) {
  TempFolder folder;
  // The trash lives under the test's own data folder.
  const QString data = localAppDataFolder();
  ASSERT_TRUE(QDir().mkpath(data));
  const QString path = data + "/to-delete.dat";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(DeleteFileToRecycleBin(path));
  EXPECT_FALSE(QFile::exists(path));
  // Gone already: the system's own cause is kept.
  FileFailure failure;
  EXPECT_FALSE(DeleteFileToRecycleBin(path, &failure));
  EXPECT_EQ(failure.systemError, ENOENT);
}

// Before the program has made its data folder, a deleted file must still reach the user's
// trash, never a "files" folder beside the current one.
TEST(PathsTest, DeleteToRecycleBinBeforeTheDataFolderExists) {
  TempFolder folder;
  const QString data = localAppDataFolder();
  ASSERT_TRUE(QDir(data).removeRecursively());
  const QString path = folder.write("early.txt", "x");
  EXPECT_TRUE(DeleteFileToRecycleBin(path));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(QFile::exists(data + "/Trash/files/early.txt"));
  EXPECT_FALSE(QFile::exists(QDir::current().filePath("files/early.txt")));
}
