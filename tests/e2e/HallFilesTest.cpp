// The scenarios read the game file while the program changes it. A change under way is the
// program's to finish: playing its journal back from the test would write into it, and the
// notice of the playback would wait, offscreen, for a click that never comes.

#include "HallFiles.h"

#include "games/TCarte.h"
#include "platform/Record.h"
#include "platform/RecordJournal.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(HallFilesTest, AGameUnderChangeIsReadOnceItsJournalIsGoneAndNeverPlayedBack) {
  RecordingNotices notices;
  TempFolder home;
  const QString game = QStringLiteral("Hall.LTO");
  const QString path = e2e::gameFilePath(home.path(), game);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));

  platform::Record header(games::tcarte::layout());
  header.setText(games::tcarte::LgnCarte, QStringLiteral("00000"));
  platform::Record card(games::tcarte::layout());
  card.setText(games::tcarte::EtatCarte, QStringLiteral("J"));
  const QByteArray changed = header.bytes() + card.bytes();
  home.write(QDir(home.path()).relativeFilePath(path), changed);
  // The program has journalled card 1 as it was ("D") and is writing its new state.
  platform::Record before = card;
  before.setText(games::tcarte::EtatCarte, QStringLiteral("D"));
  ASSERT_TRUE(platform::journal::write(path, changed.size(), changed.size(),
                                       {{card.bytes().size(), before.bytes(), card.bytes()}}, nullptr));
  const QByteArray journal = TempFolder::read(platform::journal::pathOf(path));

  EXPECT_EQ(e2e::cardState(home.path(), game, 1), QString());
  EXPECT_EQ(TempFolder::read(path), changed);
  EXPECT_EQ(TempFolder::read(platform::journal::pathOf(path)), journal);
  EXPECT_EQ(notices.seen().size(), 0);

  platform::journal::finish(path);
  EXPECT_EQ(e2e::cardState(home.path(), game, 1), QStringLiteral("J"));
}
