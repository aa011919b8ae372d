// A change cut short between its journal and its end is undone by whoever opens the file
// next, or by the start-up; what a killed whole-file write leaves is cleared at start-up.
#include "platform/RecordJournal.h"
#include "platform/AtomicFile.h"
#include "platform/InterruptedWrites.h"
#include "platform/RecordFile.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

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
  void cutShortChange() {
    ASSERT_TRUE(journal::write(path, old.size(), {{6, old.mid(6, 6)}, {12, old.mid(12)}}, nullptr));
    folder.write("game.dat", words({"one", "TWO", "three", "four"}));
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

// A journal torn by the kill (the change never began), or one that does not fit the file,
// is dropped and the file left as it is, without a word.
TEST_F(RecordJournalTest, TornOrForeignJournalIsDroppedAndTheFileLeftAlone) {
  ASSERT_TRUE(journal::write(path, old.size(), {{6, old.mid(6, 6)}}, nullptr));
  const QByteArray whole = TempFolder::read(journal::pathOf(path));
  const QByteArray longer = QByteArray(whole).replace(8, 1, "\x7f"); // says the file was larger
  for (const QByteArray& journalBytes :
       {whole.left(whole.size() - 1), whole.left(10), QByteArray("junk"), longer}) {
    folder.write("game.dat-journal", journalBytes);
    EXPECT_EQ(RecordFile(path, word()).count(), 2);
    EXPECT_EQ(TempFolder::read(path), old);
    EXPECT_EQ(names(), QStringList{"game.dat"});
  }
  EXPECT_TRUE(notices.seen().isEmpty());
}

TEST(InterruptedWritesTest, TemporariesOfWholeFileWritesAreKnownByName) {
  const struct {
    const char* name;
    bool temporary;
  } cases[] = {
      {"Loto.dat.rrncvd", true},  {"Loto_Sauvegarde.zip.A1b2C3", true},
      {"Loto.dat", false},        {"Loto.dat-journal", false},
      {"Loto.dat.rrncv", false},  {"Notes.abcdef", false},
      {"Loto.dat.rr-cvd", false}, {"Loto_Sauvegarde.zip.A1b2C3.x9Yz0Q", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::isWriteTemporary(QString::fromLatin1(c.name)), c.temporary) << c.name;
  EXPECT_TRUE(platform::isWriteTemporaryOf(QStringLiteral("Loto.dat.rrncvd"), QStringLiteral("Loto.dat")));
  EXPECT_FALSE(platform::isWriteTemporaryOf(QStringLiteral("Loto.dat.rrncvd"), QStringLiteral("Bingo.dat")));
}

// The start-up clears the whole data root: temporaries go, journals are played back, the
// other files stay.
TEST(InterruptedWritesTest, StartUpRemovesTemporariesAndPlaysBackJournals) {
  RecordingNotices notices;
  TempFolder folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath("Cartes/Old"));
  const QByteArray old = words({"one"});
  const QString game = folder.write("Cartes/Old/Loto.dat", old);
  ASSERT_TRUE(journal::write(game, old.size(), {{0, old}}, nullptr));
  folder.write("Cartes/Old/Loto.dat", words({"ONE", "two"}));
  folder.write("Cartes/Loto.dat.rrncvd", "a whole copy");
  folder.write("Cartes/Notes.txt", "kept");

  platform::finishInterruptedWrites(folder.path());
  EXPECT_EQ(QDir(folder.file("Cartes")).entryList(QDir::Files), QStringList{"Notes.txt"});
  EXPECT_EQ(QDir(folder.file("Cartes/Old")).entryList(QDir::Files), QStringList{"Loto.dat"});
  EXPECT_EQ(TempFolder::read(game), old);
  EXPECT_EQ(notices.seen().size(), 1);
}
