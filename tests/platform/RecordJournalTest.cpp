// A change cut short between its journal and its end is undone by whoever opens the file
// next, or by the start-up; what a killed whole-file write leaves is cleared at start-up.
#include "platform/RecordJournal.h"
#include "platform/AtomicFile.h"
#include "platform/InterruptedWrites.h"
#include "platform/RecordFile.h"
#include "platform/TemporaryFiles.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <cerrno>

#include <gtest/gtest.h>

using platform::Record;
using platform::RecordFile;
using platform::RecordLayout;
namespace journal = platform::journal;

namespace {

const RecordLayout& word() {
  static const RecordLayout layout(QStringLiteral("Word"), {{"Text", 5}});
  return layout;
}

QByteArray words(std::initializer_list<const char*> texts) {
  QByteArray bytes;
  for (const char* text : texts) {
    Record record(word());
    record.setText(0, QString::fromLatin1(text));
    bytes += record.bytes();
  }
  return bytes;
}

class RecordJournalTest : public ::testing::Test {
protected:
  RecordingNotices notices;
  TempFolder folder;
  // Two records and a stray partial one.
  const QByteArray old = words({"one", "two"}) + "\x02x";
  const QString path = folder.write("game.dat", old);

  // What a commit leaves when it is killed after its journal: record 1 changed, a third
  // appended over the stray bytes, one more after it.
  const QByteArray changed = words({"one", "TWO", "three", "four"});
  void writeJournal(qint64 oldSize, qint64 newSize) {
    ASSERT_TRUE(journal::write(path, oldSize, newSize,
                               {{6, old.mid(6, 6), changed.mid(6, 6)}, {12, old.mid(12), changed.mid(12, 2)}},
                               nullptr));
  }
  void cutShortChange() {
    writeJournal(old.size(), changed.size());
    folder.write("game.dat", changed);
  }
  QStringList names() const { return QDir(folder.path()).entryList(QDir::Files); }
};

} // namespace

TEST_F(RecordJournalTest, OpeningAFileAfterAChangeCutShortPutsTheOldRecordsBackAndSaysSoOnce) {
  cutShortChange();
  const RecordFile file(path, word());
  EXPECT_EQ(file.count(), 2);
  EXPECT_EQ(TempFolder::read(path), old);
  EXPECT_EQ(names(), QStringList{"game.dat"});
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_TRUE(notices.seen().front().text.contains(u"game.dat"));
  EXPECT_EQ(file.read(1)->text(0), QStringLiteral("two"));
  EXPECT_EQ(notices.seen().size(), 1);
}

// Every way in plays the journal back before it looks at the records.
TEST_F(RecordJournalTest, EveryReaderAndWriterPlaysTheJournalBackFirst) {
  const RecordFile file(path, word());
  const std::function<void()> ways[] = {
      [&] { EXPECT_EQ(file.read(1)->text(0), QStringLiteral("two")); },
      [&] { EXPECT_EQ(file.readAll()->size(), 2u); },
      [&] { EXPECT_TRUE(file.write(0, Record(word(), words({"ONE"})))); },
      [&] { EXPECT_TRUE(file.append(Record(word(), words({"new"})))); },
  };
  for (const auto& way : ways) {
    folder.write("game.dat", old);
    cutShortChange();
    way();
    EXPECT_EQ(TempFolder::read(path).mid(6, 6), old.mid(6, 6));
    EXPECT_EQ(names(), QStringList{"game.dat"});
  }
  EXPECT_EQ(notices.seen().size(), 4);
}

// A whole new file is not spoilt later by the journal of a change to the old one.
TEST_F(RecordJournalTest, AWholeReplacementSettlesTheJournalFirst) {
  cutShortChange();
  ASSERT_TRUE(platform::replaceFile(path, QByteArrayView(words({"new"}))));
  EXPECT_EQ(names(), QStringList{"game.dat"});
  EXPECT_EQ(RecordFile(path, word()).readAll()->front().text(0), QStringLiteral("new"));
}

// A journal torn by the kill (the change never began), damaged, or one that does not fit
// the file now there (another game of the same size put in its place, a size the file never
// had) is dropped and the file left as it is, without a word.
TEST_F(RecordJournalTest, TornDamagedOrForeignJournalIsDroppedAndTheFileLeftAlone) {
  cutShortChange();
  const QByteArray whole = TempFolder::read(journal::pathOf(path));
  const qsizetype firstOldBytes = 8 + 8 + 8 + 4 + 8 + 4 + 16;
  ASSERT_EQ(whole.mid(firstOldBytes, 6), old.mid(6, 6));
  const QByteArray damaged = QByteArray(whole).replace(firstOldBytes + 2, 1, "#"); // same length
  const QByteArray otherGame = words({"uno", "dos", "tres", "cuat"});
  const struct {
    const char* name;
    QByteArray journal;
    QByteArray file;
    std::function<void()> write = {};
  } cases[] = {
      {"torn", whole.left(whole.size() - 1), changed},
      {"cut in its header", whole.left(10), changed},
      {"junk behind our header", "PLJRNL02junk", changed},
      {"one damaged byte", damaged, changed},
      {"another file of the same size", whole, otherGame},
      {"old size beyond the file", {}, old, [&] { writeJournal(old.size() + 12, old.size() + 12); }},
      {"new size below the file", {}, changed, [&] { writeJournal(old.size(), changed.size() - 6); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.write("game.dat", c.file);
    if (c.write)
      c.write();
    else
      folder.write("game.dat.pellandra~journal", c.journal);
    EXPECT_EQ(RecordFile(path, word()).readAll()->size(), size_t(c.file.size() / 6));
    EXPECT_EQ(TempFolder::read(path), c.file);
    EXPECT_EQ(names(), QStringList{"game.dat"});
  }
  EXPECT_TRUE(notices.seen().isEmpty());
}

// A file of a journal's name without our header is a user's: reading or changing the file
// beside it, or replacing it whole, never plays it back, removes it nor writes over it.
TEST_F(RecordJournalTest, AUsersFileOfAJournalsNameIsNeverTouched) {
  const QString notes = folder.write("game.dat.pellandra~journal", "the user's notes");
  EXPECT_EQ(RecordFile(path, word()).count(), 2);
  Record record(word());
  record.setText(0, QStringLiteral("ONE"));
  platform::FileFailure failure;
  EXPECT_FALSE(RecordFile(path, word()).write(0, record, &failure));
  EXPECT_EQ(failure.systemError, EEXIST);
  EXPECT_EQ(TempFolder::read(path), old);
  EXPECT_TRUE(platform::replaceFile(path, QByteArrayView("whole")));
  EXPECT_EQ(TempFolder::read(path), "whole");
  EXPECT_EQ(TempFolder::read(notes), "the user's notes");
  EXPECT_TRUE(notices.seen().isEmpty());
}

// A write torn by a power cut or a kill stops at a 512-byte boundary of the file: a record
// across one holds its new bytes on one side and its old on the other, and is put back whole.
// A piece holding neither means another file stands there: it is left alone.
TEST_F(RecordJournalTest, ARecordTornAtA512ByteBoundaryIsPutBackAndAnyOtherMixLeftAlone) {
  const auto pattern = [](qsizetype size, char first, int letters) {
    QByteArray bytes(size, 0);
    for (qsizetype i = 0; i < size; ++i)
      bytes[i] = char(first + i % letters);
    return bytes;
  };
  // The record crosses the boundaries at 512 and 1024.
  const qint64 at = 300;
  const QByteArray before = pattern(1500, 'A', 23), after = pattern(900, 'a', 26);
  // The file with the record's new bytes over [from, to).
  const auto with = [&](qint64 from, qint64 to) {
    return QByteArray(before).replace(from, to - from, after.mid(from - at, to - from));
  };
  using journal::PlayBack;
  const struct {
    const char* name;
    QByteArray file;
    PlayBack outcome;
  } cases[] = {
      {"torn at 512", with(at, 512), PlayBack::Restored},
      {"torn at 1024", with(at, 1024), PlayBack::Restored},
      {"only the last sector reached the disk", with(1024, at + 900), PlayBack::Restored},
      {"all of it", with(at, at + 900), PlayBack::Restored},
      {"torn inside a sector", with(at, 700), PlayBack::Dropped},
      {"one byte of another file in the middle sector", with(at, at + 900).replace(800, 1, "#"),
       PlayBack::Dropped},
  };
  const QString big = folder.file("big.dat");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(
        journal::write(big, before.size(), before.size(), {{at, before.mid(at, 900), after}}, nullptr));
    folder.write("big.dat", c.file);
    EXPECT_EQ(journal::playBack(big), c.outcome);
    EXPECT_EQ(TempFolder::read(big), c.outcome == PlayBack::Restored ? before : c.file);
    EXPECT_FALSE(QFile::exists(journal::pathOf(big)));
  }
}

// A change whose records were all put back already (or that never began) has nothing to
// undo: its journal goes without a word, however often it is met.
TEST_F(RecordJournalTest, AJournalOverItsOldBytesGoesWithoutAWord) {
  writeJournal(old.size(), changed.size());
  EXPECT_EQ(RecordFile(path, word()).count(), 2);
  EXPECT_EQ(TempFolder::read(path), old);
  EXPECT_EQ(names(), QStringList{"game.dat"});
  EXPECT_TRUE(notices.seen().isEmpty());
}

// A file is ours by its marker and its content: a journal by its header, a temporary by
// its exact pattern, the lock and the rename list by their names at the root.
TEST(InterruptedWritesTest, WorkFilesAreKnownByTheirMarkerAndContent) {
  using platform::WorkFile;
  const QByteArray journalHead = "PLJRNL02";
  const struct {
    const char* path;
    QByteArray head;
    WorkFile kind;
  } cases[] = {
      {"Cartes/Loto.dat.pellandra~rrncvd", "", WorkFile::Temporary},
      {"Loto_Sauvegarde.zip.pellandra~A1b2C3", "", WorkFile::Temporary},
      {"Loto_Sauvegarde.zip.pellandra~A1b2C3.x9Yz0Q", "", WorkFile::Temporary},
      {"Cartes/Loto.dat.pellandra~journal", journalHead, WorkFile::Journal},
      {"Cartes/Loto.dat.pellandra~journal", "PLJ", WorkFile::Journal},
      {"Cartes/Loto.dat.pellandra~journal", "", WorkFile::Journal},
      {".pellandra~lock", "", WorkFile::Root},
      {".pellandra~renames", "", WorkFile::Root},
      {"Cartes/x.pellandra~journal", "notes...", WorkFile::None},
      {"Notes.txt.pellandra~journal", "PLJRNL01", WorkFile::None},
      {"Cartes/.pellandra~lock", "", WorkFile::None},
      {"Cartes/.pellandra~renames", "", WorkFile::None},
      {"Loto.dat.pellandra~old", "", WorkFile::None},
      {"Loto.dat.pellandra~rrncvd.txt", "", WorkFile::None},
      {"Loto.dat.pellandra~rrncv", "", WorkFile::None},
      {"Loto.dat.pellandra~rr-cvd", "", WorkFile::None},
      {"Cartes/Loto.dat", journalHead, WorkFile::None},
      {"Loto.dat.rrncvd", "", WorkFile::None},
      {"notes.ZKUqMz", "", WorkFile::None},
      {"photo.jpg.backup", "", WorkFile::None},
  };
  for (const auto& c : cases) {
    const auto head = [&](qint64 length) { return c.head.left(length); };
    EXPECT_EQ(platform::workFileOf(QString::fromLatin1(c.path), head), c.kind)
        << c.path << " " << c.head.data();
  }
  EXPECT_TRUE(platform::isWriteTemporaryOf("Loto.dat.pellandra~rrncvd", "Loto.dat"));
  EXPECT_FALSE(platform::isWriteTemporaryOf("Loto.dat.pellandra~rrncvd", "Bingo.dat"));
  EXPECT_FALSE(platform::isWriteTemporaryOf("Loto.dat.rrncvd", "Loto.dat"));
}

// A write outside the data root (a PDF where the organiser chose) notes its temporary in the
// root first: the next start removes it, and what an archive writer's library made beside it,
// and nothing else there, neither a look-alike it did not note nor a noted user's file.
TEST(InterruptedWritesTest, TheNextStartRemovesTheTemporariesNotedOutsideTheRoot) {
  TempFolder root, elsewhere;
  ASSERT_TRUE(QDir(elsewhere.path()).mkpath("PDF exports"));
  platform::noteTemporariesOutside(root.path());
  QFile inside, outside;
  const bool made = platform::createTemporaryBeside(root.file("Loto.dat"), inside) &&
                    platform::createTemporaryBeside(elsewhere.file("PDF exports/cards.pdf"), outside);
  platform::noteTemporariesOutside({});
  ASSERT_TRUE(made);
  EXPECT_EQ(TempFolder::read(platform::outsideListPath(root.path())).count('\n'), 1);
  elsewhere.write("PDF exports/" + QFileInfo(outside.fileName()).fileName() + ".x9Yz0Q",
                  "the library's part");
  const QStringList users = {"cards.pdf", "cards.pdf.pellandra~abc123", "notes.txt"};
  for (const QString& name : users)
    elsewhere.write("PDF exports/" + name, "the user's");
  QFile list(platform::outsideListPath(root.path()));
  ASSERT_TRUE(list.open(QIODevice::Append));
  list.write(QFile::encodeName(elsewhere.file("PDF exports/notes.txt")) + "\n");
  list.close();

  platform::finishInterruptedWrites(root.path());
  EXPECT_EQ(QDir(elsewhere.file("PDF exports")).entryList(QDir::Files | QDir::Hidden), users);
  EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// The start-up clears the whole data root: our temporaries go, journals are played back,
// every other file stays, whatever its name looks like.
TEST(InterruptedWritesTest, StartUpRemovesOurTemporariesAndPlaysBackJournalsAndNothingElse) {
  RecordingNotices notices;
  TempFolder folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath("Cartes/Old"));
  ASSERT_TRUE(QDir(folder.path()).mkpath("Images"));
  const QByteArray old = words({"one"}), changed = words({"ONE", "two"});
  const QString game = folder.write("Cartes/Old/Loto.dat", old);
  ASSERT_TRUE(journal::write(game, old.size(), changed.size(), {{0, old, changed.left(6)}}, nullptr));
  folder.write("Cartes/Old/Loto.dat", changed);
  folder.write("Cartes/Loto.dat.pellandra~rrncvd", "a whole copy");
  folder.write("Images/clip.theme.pellandra~lzr3k6", "a restore's temporary");
  folder.write("Cartes/Gone.dat.pellandra~journal", "PLJRNL02 torn");
  const QStringList users = {"Cartes/Notes.txt",
                             "Cartes/Soiree-journal",
                             "Cartes/Loto.dat-journal",
                             "Images/photo.jpg.backup",
                             "Images/logo.png.orig01",
                             "Images/notes.ZKUqMz",
                             "Cartes/Loto.dat.rrncvd",
                             "Cartes/x.pellandra~journal",
                             "Cartes/Notes.txt.pellandra~journal",
                             "Cartes/Loto.dat.pellandra~old",
                             "Cartes/Loto.dat.pellandra~rrncvd.txt"};
  for (const QString& name : users)
    folder.write(name, "the user's");

  platform::finishInterruptedWrites(folder.path());
  QStringList left;
  for (const char* sub : {"Cartes", "Images"})
    for (const QString& name : QDir(folder.file(sub)).entryList(QDir::Files))
      left << QString::fromLatin1(sub) + u'/' + name;
  EXPECT_EQ(QSet<QString>(left.begin(), left.end()), QSet<QString>(users.begin(), users.end()));
  EXPECT_EQ(QDir(folder.file("Cartes/Old")).entryList(QDir::Files), QStringList{"Loto.dat"});
  EXPECT_EQ(TempFolder::read(game), old);
  EXPECT_EQ(notices.seen().size(), 1);
}
