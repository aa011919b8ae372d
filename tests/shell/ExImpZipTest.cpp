#include "shell/ExImpZip.h"
#include "platform/InterruptedWrites.h"
#include "platform/RecordJournal.h"
#include "platform/RenamePass.h"
#include "platform/ZipArchive.h"
#include "shell/DataPaths.h"
#include "shell/InterfaceTexts.h"
#include "shell/Settings.h"
#include "support/InjectedWriteFailure.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "support/WatchedSyncs.h"
#include "texts/ExImp.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <zip.h>

#include <gtest/gtest.h>

#include <map>

using namespace shell::backup;

namespace {

using FileMap = std::map<QString, QByteArray>;

// Every file below `folder` by relative path, links left out.
FileMap filesBelow(const QString& folder) {
  FileMap files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files[QDir(folder).relativeFilePath(path)] = TempFolder::read(path);
  }
  return files;
}

// The general-purpose flags of each entry of an archive's central directory, by raw name.
std::map<QByteArray, quint16> centralFlags(const QByteArray& zip) {
  std::map<QByteArray, quint16> flags;
  const auto u16 = [&zip](qsizetype at) {
    return static_cast<quint16>(static_cast<quint8>(zip[at]) | static_cast<quint8>(zip[at + 1]) << 8);
  };
  for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4))
    flags[zip.mid(at + 46, u16(at + 28))] = u16(at + 8);
  return flags;
}

// An archive written entry by entry, for the archives the program never writes itself.
QString craftArchive(const QString& path, const std::vector<std::pair<const char*, bool>>& entries) {
  int code = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  for (const auto& [name, link] : entries) {
    static const char content[] = "payload";
    zip_source_t* source = zip_source_buffer(archive, content, sizeof content - 1, 0);
    const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_RAW);
    if (link) zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
  }
  zip_close(archive);
  return path;
}

// Every file below `folder` with its content, and every folder (ending in "/").
FileMap treeBelow(const QString& folder) {
  FileMap tree = filesBelow(folder);
  QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext())
    tree[QDir(folder).relativeFilePath(it.next()) + '/'] = {};
  return tree;
}

// An archive of `files` (name, content) as libzip writes it, deflated.
QByteArray zipOf(const std::vector<std::pair<QByteArray, QByteArray>>& files) {
  TempFolder folder;
  const QString path = folder.file("a.zip");
  int code = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  for (const auto& [name, content] : files) {
    zip_source_t* source = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
    zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_RAW);
  }
  zip_close(archive);
  return TempFolder::read(path);
}

// The same archive with every entry's uncompressed size, in its local and central headers,
// set to `size`: what a bomb that lies about its size, or announces its size honestly, looks like.
QByteArray withDeclaredSize(QByteArray zip, quint32 size) {
  const auto put32 = [&zip, size](qsizetype at) {
    for (int i = 0; i < 4; ++i)
      zip[at + i] = char(size >> (8 * i));
  };
  for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 4))
    put32(at + 22);
  for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4))
    put32(at + 24);
  return zip;
}

// The same archive with every entry's CRC, in its local and central headers, changed:
// content that inflates whole but is not what was stored.
QByteArray withWrongCrc(QByteArray zip) {
  for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 4))
    zip[at + 14] = char(zip[at + 14] ^ 0x5a);
  for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4))
    zip[at + 16] = char(zip[at + 16] ^ 0x5a);
  return zip;
}

// The names of an archive's entries, in their order.
QStringList entryNames(const QByteArray& zip) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(zip.constData(), zip_uint64_t(zip.size()), 0, &error);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  QStringList names;
  for (zip_int64_t i = 0; archive && i < zip_get_num_entries(archive, 0); ++i)
    names << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
  if (archive) zip_discard(archive);
  zip_error_fini(&error);
  return names;
}

// Text that deflate cannot shrink to nothing, so damage in the middle hits compressed data.
QByteArray varied(int size, quint32 seed) {
  QByteArray bytes;
  quint32 x = seed;
  while (bytes.size() < size) {
    x = x * 1103515245u + 12345u;
    bytes += QByteArray::number(x >> 8) + ' ';
  }
  return bytes.left(size);
}

class ExImpZipTest : public ::testing::Test {
protected:
  RecordingNotices notices;
  TempFolder home;    // the local application-data folder
  TempFolder outside; // backups, archives, and what no restore may touch
  InterfaceTexts texts{"Eng", "ZWK"};
  DataPaths paths{"ZWK", true, home.path()};
  const QString root = dataRoot(paths);
  const QDateTime clock{QDate(2024, 3, 7), QTime(9, 5, 42)};
  const QString archiveName = QStringLiteral("Loto_Sauvegarde_A2024M03J07_Hr09Mn05Sec42.zip");

  void SetUp() override { QDir().mkpath(root); }
  void put(const QString& relative, const QByteArray& content) {
    QDir().mkpath(QFileInfo(root + '/' + relative).absolutePath());
    QFile file(root + '/' + relative);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  void fillRoot() {
    put("Cartes/Soirée d'été.dat", QByteArray(20000, 'x') + QByteArray("\0\1\2", 3));
    put("Cartes/Sample.dat", "game");
    put("PresentationPersE/Sub/deep/model.dat", QByteArray(1000, '\xe9'));
    put(".hidden", "h");
    put("Adresses/Empty.dat", "");
  }
};

} // namespace

TEST(BackupNameTest, ComesFromTheClockWithTwoDigitParts) {
  EXPECT_EQ(backupName(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 42))),
            QStringLiteral("Loto_Sauvegarde_A2024M03J07_Hr09Mn05Sec42.zip"));
  EXPECT_EQ(backupName(QDateTime(QDate(2031, 12, 31), QTime(23, 59, 0))),
            QStringLiteral("Loto_Sauvegarde_A2031M12J31_Hr23Mn59Sec00.zip"));
}

TEST(BackupNameTest, RestoreAcceptsNamesThatBeginWithLotoAndEndWithZip) {
  const struct {
    const char* name;
    NameRefusal refusal;
  } cases[] = {
      {"loto.zip", NameRefusal::None},
      {"LOTO_old.ZIP", NameRefusal::None},
      {"Loto_Sauvegarde_A2024M03J07_Hr09Mn05Sec42.zip", NameRefusal::None},
      {"backup.zip", NameRefusal::NotLoto},
      {"LOT.zip", NameRefusal::NotLoto},
      {"Loto.zip.bak", NameRefusal::NotZip},
      {"", NameRefusal::NotZip},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checkRestoreName(QString::fromUtf8(c.name)), c.refusal) << c.name;
}

TEST_F(ExImpZipTest, RoundTripGivesBackEveryFileAndLeavesFilesTheArchiveLacks) {
  fillRoot();
  const FileMap before = filesBelow(root);
  ASSERT_TRUE(PrepaLanctSauvegardePpal(texts, paths, "  " + outside.path() + " ", clock));
  EXPECT_EQ(notices.texts(), QStringList{"Opération terminée"});
  const QString archive = outside.file(archiveName);

  put("Cartes/Sample.dat", "changed");
  QFile::remove(root + "/PresentationPersE/Sub/deep/model.dat");
  put("Cartes/Only on disk.dat", "kept");
  notices.clear();
  ASSERT_TRUE(LanctRestaurationSvgPpal(texts, paths, archive));
  ASSERT_EQ(notices.seen().size(), 2); // the question, then the end
  EXPECT_EQ(notices.seen()[0].kind, RecordingNotices::Kind::Dialog);
  EXPECT_TRUE(notices.seen()[1].text.startsWith("Operation completed"));

  FileMap expected = before;
  expected["Cartes/Only on disk.dat"] = "kept";
  EXPECT_EQ(filesBelow(root), expected);
}

// Entry names are in the OEM code page (850) without the Unicode-name flag, as the earlier
// products' backups hold them; a name that code page cannot hold keeps UTF-8 and the flag.
// Each form restores to its names, accents included, and so do our older backups (UTF-8 with
// the flag) and the earlier products' ones.
TEST_F(ExImpZipTest, EntryNamesAreInTheOemCodePageAndRestoreWithTheirAccents) {
  fillRoot();
  put("Cartes/ÀÊÎ/Ôté.dat", "deep");
  put("Cartes/Cœur.dat", "outside the code page");
  const FileMap before = filesBelow(root);
  ASSERT_TRUE(PrepaLanctSauvegardePpal(texts, paths, outside.path(), clock));
  const auto flags = centralFlags(TempFolder::read(outside.file(archiveName)));
  ASSERT_EQ(flags.size(), 7u);
  EXPECT_FALSE(flags.at(QByteArray("Cartes/Soir\x82"
                                   "e d'\x82t\x82.dat")) &
               0x800);
  EXPECT_FALSE(flags.at(QByteArray("Cartes/\xb7\xd2\xd7/\xe2t\x82.dat")) & 0x800);
  EXPECT_FALSE(flags.at("Cartes/Sample.dat") & 0x800);
  EXPECT_TRUE(flags.at(QStringLiteral("Cartes/Cœur.dat").toUtf8()) & 0x800);
  ASSERT_TRUE(QDir(root).removeRecursively() && QDir().mkpath(root));
  notices.answer(platform::mrYes);
  ASSERT_TRUE(LanctRestaurationSvgPpal(texts, paths, outside.file(archiveName)));
  EXPECT_EQ(filesBelow(root), before);

  const QString older = outside.file("LOTO_older.zip");
  int code = 0;
  zip_t* archive = zip_open(QFile::encodeName(older).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  for (const auto& [name, encoding] :
       {std::pair<QByteArray, zip_flags_t>{"Cartes/\xd7le.dat", ZIP_FL_ENC_CP437},
        {QStringLiteral("Cartes/Été.dat").toUtf8(), ZIP_FL_ENC_UTF_8}})
    zip_file_add(archive, name.constData(), zip_source_buffer(archive, "payload", 7, 0), encoding);
  ASSERT_EQ(zip_close(archive), 0);
  EXPECT_TRUE(centralFlags(TempFolder::read(older)).at(QStringLiteral("Cartes/Été.dat").toUtf8()) & 0x800);
  notices.answer(platform::mrYes);
  ASSERT_TRUE(LanctRestaurationSvgPpal(texts, paths, older));
  EXPECT_EQ(TempFolder::read(root + "/Cartes/Île.dat"), "payload");
  EXPECT_EQ(TempFolder::read(root + "/Cartes/Été.dat"), "payload");
}

TEST_F(ExImpZipTest, AnArchiveWrittenInsideTheDataRootLeavesItselfOut) {
  fillRoot();
  const QString folder = root + "/Backups";
  QDir().mkpath(folder);
  ASSERT_TRUE(PrepaLanctSauvegardePpal(texts, paths, folder, clock));
  // The same second again: asked in French, then written over the first.
  notices.answer(platform::mrYes);
  ASSERT_TRUE(PrepaLanctSauvegardePpal(texts, paths, folder, clock));
  EXPECT_EQ(notices.seen()[1].kind, RecordingNotices::Kind::Dialog);
  EXPECT_TRUE(notices.seen()[1].text.startsWith("Un fichier de sauvegarde existe"));

  TempFolder copy;
  ASSERT_EQ(platform::zip::extractArchive(folder + '/' + archiveName, copy.path()).status,
            platform::zip::ExtractOutcome::Done);
  FileMap expected = filesBelow(root);
  expected.erase("Backups/" + archiveName);
  EXPECT_EQ(filesBelow(copy.path()), expected);
}

TEST_F(ExImpZipTest, AnUnsafeEntryRestoresNothingAndSaysSo) {
  const struct {
    const char* name;
    bool link;
  } cases[] = {{"../outside.dat", false},  {"/tmp/absolute.dat", false}, {"Cartes/../../up.dat", false},
               {"..\\windows.dat", false}, {"C:/drive.dat", false},      {"Cartes/link.dat", true}};
  for (const auto& c : cases) {
    const QString archive =
        craftArchive(outside.file("Loto_crafted.zip"), {{"Cartes/first.dat", false}, {c.name, c.link}});
    notices.clear();
    notices.answer(platform::mrYes);
    EXPECT_FALSE(LanctRestaurationSvgPpal(texts, paths, archive)) << c.name;
    ASSERT_EQ(notices.seen().size(), 2) << c.name;
    EXPECT_TRUE(notices.seen()[1].text.contains("nothing was restored")) << c.name;
    EXPECT_TRUE(notices.seen()[1].text.contains(QString::fromUtf8(c.name))) << c.name;
    EXPECT_TRUE(filesBelow(root).empty()) << c.name;
    EXPECT_EQ(filesBelow(outside.path()).size(), 1u) << c.name; // the archive alone
  }
}

TEST_F(ExImpZipTest, RestoreNeverWritesThroughALinkOfTheDataRoot) {
  QDir().mkpath(outside.file("target"));
  ASSERT_TRUE(QFile::link(outside.file("target"), root + "/Cartes"));
  const QString archive = craftArchive(outside.file("Loto.zip"), {{"Cartes/game.dat", false}});
  notices.answer(platform::mrYes);
  EXPECT_FALSE(LanctRestaurationSvgPpal(texts, paths, archive));
  EXPECT_FALSE(QFile::exists(outside.file("target/game.dat")));
}

TEST_F(ExImpZipTest, ChecksStopBeforeAnythingIsWritten) {
  const QString good = craftArchive(outside.file("Loto_good.zip"), {{"Cartes/x.dat", false}});
  outside.write("backup.zip", TempFolder::read(good));
  const struct {
    QString path;
    const char* message; // the start of the only notice; nullptr: the question alone
  } cases[] = {
      {"  ", "You need to select a file"},
      {outside.file("Loto_missing.zip"), "Restore file appears to be missing"},
      {outside.file("backup.zip"), "The restore file must begin"},
      {good + ".bak", "The file to restore must be"},
      {good, nullptr}, // answered No
  };
  QFile::copy(good, good + ".bak");
  for (const auto& c : cases) {
    notices.clear();
    notices.answer(platform::mrNo);
    EXPECT_FALSE(LanctRestaurationSvgPpal(texts, paths, c.path));
    ASSERT_EQ(notices.seen().size(), 1) << c.path.toStdString();
    if (c.message)
      EXPECT_TRUE(notices.seen()[0].text.startsWith(c.message)) << notices.seen()[0].text.toStdString();
    else
      EXPECT_EQ(notices.seen()[0].kind, RecordingNotices::Kind::Dialog);
  }
  // A name that qualifies on a file that is no archive: answered Yes, then refused with the reason.
  notices.clear();
  notices.answer(platform::mrYes);
  EXPECT_FALSE(LanctRestaurationSvgPpal(texts, paths, outside.write("Loto_text.zip", "not a zip at all")));
  ASSERT_EQ(notices.seen().size(), 2);
  EXPECT_EQ(notices.seen()[1].text, texts.text(texts::BackupDamagedNothingRestored));
  EXPECT_EQ(notices.seen()[1].title, "Backup...");
  EXPECT_TRUE(filesBelow(root).empty());

  QDir(root).removeRecursively();
  notices.clear();
  EXPECT_FALSE(LanctRestaurationSvgPpal(texts, paths, good));
  EXPECT_TRUE(notices.texts().at(0).startsWith("The restore folder is not accessible"));
  EXPECT_FALSE(QDir(root).exists());
}

TEST_F(ExImpZipTest, BackupChecksItsFolderAndAskBeforeReplacing) {
  EXPECT_FALSE(PrepaLanctSauvegardePpal(texts, paths, " ", clock));
  EXPECT_FALSE(PrepaLanctSauvegardePpal(texts, paths, outside.file("nowhere"), clock));
  outside.write(archiveName, "older");
  notices.answer(platform::mrNo);
  EXPECT_FALSE(PrepaLanctSauvegardePpal(texts, paths, outside.path(), clock));
  ASSERT_EQ(notices.seen().size(), 3);
  EXPECT_TRUE(notices.seen()[0].text.startsWith("You must select a backup folder"));
  EXPECT_TRUE(notices.seen()[1].text.startsWith("The backup folder is not accessible"));
  EXPECT_EQ(notices.seen()[2].kind, RecordingNotices::Kind::Dialog);
  EXPECT_EQ(TempFolder::read(outside.file(archiveName)), "older");
}

TEST_F(ExImpZipTest, AFailedBackupSaysSoAndLeavesWhatStoodInItsPlace) {
  fillRoot();
  // A folder of the archive's name: the archive cannot take its place.
  QDir().mkpath(outside.file(archiveName + "/inside"));
  notices.answer(platform::mrYes);
  EXPECT_FALSE(PrepaLanctSauvegardePpal(texts, paths, outside.path(), clock));
  ASSERT_EQ(notices.seen().size(), 2);
  EXPECT_EQ(notices.seen()[1].text,
            "Erreur survenue pendant la création du fichier\rCause: a folder of that name is in the way.");
  EXPECT_EQ(notices.seen()[1].title, "Sauvegarde...");
  EXPECT_TRUE(QDir(outside.file(archiveName + "/inside")).exists());
  EXPECT_EQ(filesBelow(outside.path()).size(), 0u); // no temporary archive left behind
}

// The zip programs check our archives against another implementation; the package list
// of scripts/pellandra.sh installs them.
QString zipProgram(const char* name) {
  const QString path = QStandardPaths::findExecutable(QLatin1String(name));
  EXPECT_FALSE(path.isEmpty()) << "no " << name << " program: install the packages of scripts/pellandra.sh";
  return path;
}

TEST_F(ExImpZipTest, UnzipFindsNoErrorInABackup) {
  fillRoot();
  ASSERT_TRUE(PrepaLanctSauvegardePpal(texts, paths, outside.path(), clock));
  const QString unzip = zipProgram("unzip");
  ASSERT_FALSE(unzip.isEmpty());
  QProcess process;
  process.start(unzip, {"-t", outside.file(archiveName)});
  ASSERT_TRUE(process.waitForFinished());
  const QByteArray output = process.readAllStandardOutput();
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("No errors detected")) << output.toStdString();
}

TEST_F(ExImpZipTest, AnArchiveMadeByZipRestores) {
  const QString zip = zipProgram("zip");
  ASSERT_FALSE(zip.isEmpty());
  TempFolder source;
  QDir().mkpath(source.file("Cartes/Sub"));
  source.write("Cartes/Sub/Été.dat", "accent");
  source.write("Cartes/Plain.dat", QByteArray(40000, 'p'));
  QProcess process;
  process.setWorkingDirectory(source.path());
  process.start(zip, {"-qr", outside.file("LOTO_zip.zip"), "."});
  ASSERT_TRUE(process.waitForFinished());
  notices.answer(platform::mrYes);
  ASSERT_TRUE(LanctRestaurationSvgPpal(texts, paths, outside.file("LOTO_zip.zip")));
  EXPECT_EQ(filesBelow(root), filesBelow(source.path()));
}

// Archives that are damaged, or valid enough to be believed and built to hurt: each is
// refused with its reason before the data root changes at all, or restored as it stands.
TEST_F(ExImpZipTest, HostileArchivesChangeNothingOrRestoreAsTheyStand) {
  const QByteArray zeros(1 << 20, '\0');
  const QByteArray first = varied(30000, 1), second = varied(30000, 2);
  QByteArray damaged = zipOf({{"Cartes/A first.dat", first}, {"Cartes/B second.dat", second}});
  damaged.replace(damaged.indexOf("Cartes/B second.dat") + 19 + 8000, 21, QByteArray(21, '\x5a'));
  QByteArray twice = zipOf({{"Cartes/Loto.dat", "one"}, {"Cartes/Loxo.dat", "two"}});
  twice.replace("Cartes/Loxo.dat", "Cartes/Loto.dat");
  const struct {
    const char* name;
    QByteArray zip;
    QString message;       // the whole notice after the question
    FileMap restored = {}; // what the data root gains; nothing for a refusal
  } cases[] = {
      {"bomb",
       withDeclaredSize(zipOf({{"Cartes/Loto.dat", "new"}, {"Cartes/zeros.dat", zeros}}), 2'000'000'000),
       texts.text(texts::BackupFileTooLarge).arg(256) + "\rCartes/Loto.dat\rCartes/zeros.dat"},
      {"bomb hiding its size", withDeclaredSize(zipOf({{"Cartes/zeros.dat", zeros}}), 1000),
       texts.text(texts::BackupDamagedNothingRestored) + "\rCartes/zeros.dat"},
      {"damaged in the middle", damaged,
       texts.text(texts::BackupDamagedNothingRestored) + "\rCartes/B second.dat"},
      {"damage only the checksum finds", withWrongCrc(zipOf({{"Cartes/A first.dat", first}})),
       texts.text(texts::BackupDamagedNothingRestored) + "\rCartes/A first.dat"},
      {"one name twice", twice, texts.text(texts::BackupHoldsDuplicateFile) + "\rCartes/Loto.dat"},
      {"a file where a folder goes", zipOf({{"Cartes", "file"}, {"Cartes/x.dat", "x"}}),
       texts.text(texts::BackupHoldsDuplicateFile) + "\rCartes"},
      {"a folder where the file goes", zipOf({{"Cartes/Loto.dat", "new"}, {"Cartes/In the way.dat", "x"}}),
       texts.text(texts::BackupFilesNotWritten) + "\rCause: a folder of that name is in the way."},
      {"a backslash in a name",
       zipOf({{"Cartes/Loto 2024\\12.dat", "game"}}),
       "Operation completed...\rIt is recommended to restart the application after this restore operation.",
       {{"Cartes/Loto 2024\\12.dat", "game"}}},
  };
  put("Cartes/Loto.dat", "old");
  QDir().mkpath(root + "/Cartes/In the way.dat/");
  const FileMap before = treeBelow(root);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    notices.clear();
    notices.answer(platform::mrYes);
    EXPECT_EQ(LanctRestaurationSvgPpal(texts, paths, outside.write("Loto_hostile.zip", c.zip)),
              !c.restored.empty());
    ASSERT_EQ(notices.seen().size(), 2);
    EXPECT_EQ(notices.seen()[1].text.toStdString(), c.message.toStdString());
    FileMap expected = before;
    expected.insert(c.restored.begin(), c.restored.end());
    EXPECT_EQ(treeBelow(root), expected);
    for (const auto& [name, content] : c.restored)
      QFile::remove(root + '/' + name);
  }
}

// Only what differs is put in place: a file the archive holds unchanged keeps its date.
TEST_F(ExImpZipTest, RestoreLeavesUnchangedFilesAlone) {
  fillRoot();
  ASSERT_TRUE(PrepaLanctSauvegardePpal(texts, paths, outside.path(), clock));
  const QDateTime old(QDate(2020, 1, 1), QTime(12, 0));
  for (const char* name : {"Cartes/Sample.dat", "Adresses/Empty.dat"}) {
    QFile file(root + '/' + name);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
  }
  put("Adresses/Empty.dat", "no longer empty");
  notices.answer(platform::mrYes);
  ASSERT_TRUE(LanctRestaurationSvgPpal(texts, paths, outside.file(archiveName)));
  EXPECT_EQ(QFileInfo(root + "/Cartes/Sample.dat").lastModified(), old);
  EXPECT_NE(QFileInfo(root + "/Adresses/Empty.dat").lastModified(), old);
  EXPECT_EQ(TempFolder::read(root + "/Adresses/Empty.dat"), "");
}

// A backup killed on its way leaves a partial archive; the next backup, and the start of
// the program, remove it, and no backup takes in a temporary of any write.
TEST_F(ExImpZipTest, TemporariesAreNeitherArchivedNorLeftBehind) {
  fillRoot();
  put("Cartes/Loto.dat.pellandra~rrncvd", "a game write killed before its rename");
  const QString folder = root + "/Backups";
  QDir().mkpath(folder);
  const QString killed = "Backups/Loto_Sauvegarde_A2024M03J06_Hr08Mn00Sec00.zip.pellandra~Ab12cd";
  put(killed, "partial");
  put(killed + ".x9Yz0Q", "partial of the partial");
  put("Backups/Loto_Sauvegarde_A2024M03J06_Hr08Mn00Sec00.zip", "an older backup");
  ASSERT_TRUE(PrepaLanctSauvegardePpal(texts, paths, folder, clock));

  const QStringList left = QDir(folder).entryList(QDir::Files);
  EXPECT_EQ(left, QStringList({"Loto_Sauvegarde_A2024M03J06_Hr08Mn00Sec00.zip", archiveName}));
  TempFolder copy;
  ASSERT_EQ(platform::zip::extractArchive(folder + '/' + archiveName, copy.path()).status,
            platform::zip::ExtractOutcome::Done);
  EXPECT_FALSE(QFile::exists(copy.file("Cartes/Loto.dat.pellandra~rrncvd")));
  EXPECT_TRUE(QFile::exists(copy.file("Backups/Loto_Sauvegarde_A2024M03J06_Hr08Mn00Sec00.zip")));

  // At start: only the backups' temporaries, in the folder the settings name.
  put(killed, "partial");
  outside.write("report.zip.Ab12cd", "not ours");
  shell::settings::BackupFolder.write(folder);
  removeUnfinishedBackups();
  shell::settings::BackupFolder.write(outside.path());
  removeUnfinishedBackups();
  shell::settings::BackupFolder.remove();
  EXPECT_FALSE(QFile::exists(root + '/' + killed));
  EXPECT_TRUE(QFile::exists(outside.file("report.zip.Ab12cd")));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

// A bomb that hides its size is stopped as soon as it inflates past what it declared, not
// once the disk is full.
TEST_F(ExImpZipTest, ABombHidingItsSizeStopsAtItsDeclaredSize) {
  const QByteArray bomb = withDeclaredSize(zipOf({{"Cartes/zeros.dat", QByteArray(1 << 20, '\0')}}), 1000);
  LimitedFreeSpace disk(200000);
  notices.answer(platform::mrYes);
  EXPECT_FALSE(LanctRestaurationSvgPpal(texts, paths, outside.write("Loto_bomb.zip", bomb)));
  ASSERT_EQ(notices.seen().size(), 2);
  EXPECT_EQ(notices.seen()[1].text, texts.text(texts::BackupDamagedNothingRestored) + "\rCartes/zeros.dat");
  EXPECT_TRUE(filesBelow(root).empty());
}

// A backup never takes a journal, a temporary or the lock, and takes every other file,
// whatever its name looks like; a restore settles the journal of every file it replaces
// first, puts those files back, and never puts a work file of an archive in place.
TEST_F(ExImpZipTest, JournalsAreSettledByARestoreAndNeverArchivedNorRestored) {
  const QByteArray before = "game one ....", after = "game TWO ....";
  put("Cartes/Loto.dat", after);
  ASSERT_TRUE(platform::journal::write(root + "/Cartes/Loto.dat", before.size(), after.size(),
                                       {{5, before.mid(5, 3), after.mid(5, 3)}}, nullptr));
  put("Cartes/Loto.dat.pellandra~Ab12cd", "a temporary");
  const FileMap users = {{"Cartes/Soiree-journal", "the user's"},
                         {"Cartes/Loto.dat.pellandra~old", "the user's"},
                         {"Cartes/Loto.dat.pellandra~rrncvd.txt", "the user's"},
                         {"Cartes/x.pellandra~journal", "the user's"},
                         {"Cartes/.pellandra~lock", "the user's"}};
  for (const auto& [name, content] : users)
    put(name, content);
  put(".pellandra~lock", "");
  ASSERT_TRUE(PrepaLanctSauvegardePpal(texts, paths, outside.path(), clock));
  EXPECT_EQ(entryNames(TempFolder::read(outside.file(archiveName))),
            (QStringList{"Cartes/.pellandra~lock", "Cartes/Loto.dat", "Cartes/Loto.dat.pellandra~old",
                         "Cartes/Loto.dat.pellandra~rrncvd.txt", "Cartes/Soiree-journal",
                         "Cartes/x.pellandra~journal"}));

  // The restore over the change cut short: the archive's game stays, with no journal to undo it.
  notices.answer(platform::mrYes);
  ASSERT_TRUE(LanctRestaurationSvgPpal(texts, paths, outside.file(archiveName)));
  platform::finishInterruptedWrites(root);
  EXPECT_EQ(TempFolder::read(root + "/Cartes/Loto.dat"), after);
  EXPECT_FALSE(QFile::exists(root + "/Cartes/Loto.dat.pellandra~journal"));

  // Emptied from the folder, the user's files come back from the archive.
  for (const auto& [name, content] : users)
    QFile::remove(root + '/' + name);
  ASSERT_TRUE(LanctRestaurationSvgPpal(texts, paths, outside.file(archiveName)));
  FileMap restored = users;
  restored.insert({{"Cartes/Loto.dat", after}, {".pellandra~lock", ""}});
  EXPECT_EQ(filesBelow(root), restored);

  outside.write("Loto_carrying.zip", zipOf({{"Cartes/Loto.dat", before},
                                            {"Cartes/Loto.dat.pellandra~journal", "PLJRNL02 a journal"},
                                            {"Cartes/Loto.dat.pellandra~Ab12cd", "a temporary"},
                                            {".pellandra~renames", "a list"}}));
  ASSERT_TRUE(LanctRestaurationSvgPpal(texts, paths, outside.file("Loto_carrying.zip")));
  restored["Cartes/Loto.dat"] = before;
  EXPECT_EQ(filesBelow(root), restored);
}

// A file that cannot be put in place (a folder has taken its name since it was written)
// stops the pass there, and the restore says so: the files before it are in place, those
// after it as they were, and no temporary stays.
TEST_F(ExImpZipTest, AFileThatCannotBePutInPlaceStopsTheRestoreAndSaysSo) {
  put("Cartes/A.dat", "old a");
  put("Cartes/B.dat", "old b");
  put("Cartes/C.dat", "old c");
  outside.write("Loto_new.zip",
                zipOf({{"Cartes/A.dat", "new a"}, {"Cartes/B.dat", "new b"}, {"Cartes/C.dat", "new c"}}));
  {
    WatchedSyncs syncs([&](const QString& path) {
      if (path == root && QFile::exists(platform::renamepass::listPath(root)) &&
          QFile::remove(root + "/Cartes/B.dat"))
        QDir().mkpath(root + "/Cartes/B.dat/in the way");
    });
    notices.answer(platform::mrYes);
    EXPECT_FALSE(LanctRestaurationSvgPpal(texts, paths, outside.file("Loto_new.zip")));
  }
  ASSERT_FALSE(notices.seen().isEmpty());
  EXPECT_TRUE(notices.seen().back().text.startsWith(texts.text(texts::RestoreStoppedPartway).arg(1).arg(3)))
      << notices.seen().back().text.toStdString();
  EXPECT_EQ(filesBelow(root), (FileMap{{"Cartes/A.dat", "new a"}, {"Cartes/C.dat", "old c"}}));
}

// The rename pass of a restore: its list is on the disk, its content and its name, before
// the first rename; a pass cut short is finished by the next start from that list, which
// only ever renames a temporary of its target's name below the root.
TEST_F(ExImpZipTest, ARenamePassCutShortIsFinishedAtTheNextStart) {
  put("Cartes/A.dat", "old a");
  put("Cartes/B.dat", "old b");
  outside.write("Loto_new.zip", zipOf({{"Cartes/A.dat", "new a"}, {"Cartes/B.dat", "new b"}}));
  const QString list = platform::renamepass::listPath(root);
  QStringList listAtRenames;
  bool listSynced = false, listNameSynced = false;
  {
    WatchedSyncs syncs([&](const QString& path) {
      if (path.startsWith(list + ".pellandra~") && TempFolder::read(path).contains("\tCartes/B.dat\n"))
        listSynced = true;
      if (path == root && QFile::exists(list)) listNameSynced = listSynced;
      if (path == root + "/Cartes")
        listAtRenames << (listNameSynced ? QString::fromUtf8(TempFolder::read(list)) : "not on the disk");
    });
    notices.answer(platform::mrYes);
    ASSERT_TRUE(LanctRestaurationSvgPpal(texts, paths, outside.file("Loto_new.zip")));
  }
  ASSERT_EQ(listAtRenames.size(), 2);
  for (const QString& renames : listAtRenames) {
    EXPECT_TRUE(renames.contains("\tCartes/A.dat\n")) << renames.toStdString();
    EXPECT_TRUE(renames.contains("\tCartes/B.dat\n")) << renames.toStdString();
  }
  EXPECT_EQ(filesBelow(root), (FileMap{{"Cartes/A.dat", "new a"}, {"Cartes/B.dat", "new b"}}));

  // Killed after the first rename: B's temporary and the list remain.
  put("Cartes/B.dat.pellandra~Zz9876", "newer b");
  put("Cartes/Notes.txt", "the user's");
  outside.write("elsewhere.dat", "outside");
  ASSERT_TRUE(platform::renamepass::begin(root, {{"Cartes/A.dat.pellandra~Qq1234", "Cartes/A.dat"},
                                                 {"Cartes/B.dat.pellandra~Zz9876", "Cartes/A.dat"},
                                                 {"Cartes/B.dat.pellandra~Zz9876", "Cartes/B.dat"},
                                                 {"Cartes/Notes.txt", "Cartes/A.dat"},
                                                 {"../elsewhere.dat.pellandra~Ab12cd", "../elsewhere.dat"}}));
  platform::finishInterruptedWrites(root);
  EXPECT_EQ(
      filesBelow(root),
      (FileMap{{"Cartes/A.dat", "new a"}, {"Cartes/B.dat", "newer b"}, {"Cartes/Notes.txt", "the user's"}}));
  EXPECT_EQ(TempFolder::read(outside.file("elsewhere.dat")), "outside");
}
