/*
 * Checks the recent-games list stored in ten settings values, ZRecent0 to ZRecent9. The fixture
 * builds a list and its files from a one-letter string, runs one of the list's operations, and
 * turns the result back into such a string, both as returned and as current() then reads it.
 */
#include "shell/RecentGames.h"
#include "shell/SettingsStore.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Games are named by one letter; "-" stands for "...", and a lower-case letter for a
// game whose file is gone.
class RecentGamesTest : public ::testing::Test {
protected:
  RecordingNotices notices;
  TempFolder folder;

  void SetUp() override {
    // Clears every stored setting, so each test starts with no recent list; the test that asserts
    // neverStarted() depends on this.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD").clear();
  }
  // Upper-cases the letter, so 'b' and 'B' both name B.dat, and a lower-case letter can delete a
  // file an earlier case made.
  QString path(QChar game) const { return folder.file(QString(game.toUpper()) + ".dat"); }
  void store(const QString& list) {
    for (int n = 0; n < list.size(); ++n) {
      const QChar c = list[n];
      if (c != '-' && c.isUpper()) folder.write(QString(c) + ".dat", "x");
      if (c.isLower()) QFile::remove(path(c));
      // Each case's list has ten letters, so every slot is rewritten and nothing carries over from
      // the case before.
      EcrireValeurReg(QStringLiteral("ZRecent%1").arg(n), c == '-' ? "..." : path(c));
    }
  }
  static QString shown(const shell::recent::Slots& list) {
    QString out;
    for (const shell::recent::Slot& s : list)
      out += s.entry == "..." ? QChar('-') : s.hint.at(0);
    return out;
  }
};

} // namespace

enum class Op { Create, Rename, Compact };

TEST_F(RecentGamesTest, OperationsAsTheOrganiserSeesThem) {
  using enum Op;
  // In the first case the missing b leaves its slot, C and D each move up one, and an empty slot
  // fills the end; in the fourth, K takes slot 0 and J falls off.
  const struct {
    const char* before;
    Op op;
    char game; // created or renamed to (its file exists)
    const char* after;
  } cases[] = {
      {"AbCD------", Compact, 0, "ACD-------"},  {"Ab-c-D----", Compact, 0, "A---D-----"},
      {"A-b-------", Rename, 'D', "AD--------"}, {"ABCDEFGHIJ", Create, 'K', "KABCDEFGHI"},
      {"AbC-------", Create, 'C', "CA-C------"}, {"AbC-------", Create, 0, "A-C-------"},
  };
  for (const auto& c : cases) {
    store(QString::fromLatin1(c.before));
    // Written after store, so the target's file exists when the operation runs; game 0 writes
    // nothing and passes an empty path.
    if (c.game) folder.write(QString(QChar(c.game)) + ".dat", "x");
    const QString target = c.game ? path(QChar(c.game)) : QString();
    const shell::recent::Slots list = c.op == Create   ? shell::recent::FichRecentsCreationNvFic(target)
                                      : c.op == Rename ? shell::recent::FichRecentsRenommage(target)
                                                       : shell::recent::FichRecentsSuppListeEtPremOuv();
    EXPECT_EQ(shown(list), QString::fromLatin1(c.after)) << c.before;
    // current() reads the stored values, so this shows the result was also written.
    EXPECT_EQ(shown(shell::recent::current()), QString::fromLatin1(c.after)) << c.before;
  }
}

TEST_F(RecentGamesTest, FirstGameEverGoesToSlotZeroWithNineEmptySlots) {
  ASSERT_TRUE(shell::recent::neverStarted());
  folder.write("Loto.dat", "x");
  const shell::recent::Slots list = shell::recent::FichRecentsCreationNvFic(folder.file("Loto.dat"));
  EXPECT_EQ(list[0].caption, QStringLiteral("1 - Loto.dat"));
  EXPECT_EQ(list[0].hint, QStringLiteral("Loto.dat"));
  EXPECT_EQ(list[9].caption, QStringLiteral("10 - ..."));
  EXPECT_EQ(LireValeurReg("ZRecent9"), QStringLiteral("..."));
}

TEST_F(RecentGamesTest, NeverStartedListIsWrittenBlank) {
  shell::recent::Slots list = shell::recent::FichRecentsCreationNvFic(folder.file("missing.dat"));
  EXPECT_EQ(list[2].caption, QStringLiteral("3 - "));
  EXPECT_EQ(list[2].hint, QStringLiteral("..."));
  shell::recent::DemandeSuppressionRaccRecent();
  EXPECT_TRUE(shell::recent::neverStarted());
  list = shell::recent::FichRecentsSuppListeEtPremOuv();
  EXPECT_EQ(list[0].hint, QString());
  EXPECT_TRUE(shell::recent::neverStarted()); // written empty: still never started
  EXPECT_TRUE(notices.seen().isEmpty());
}
