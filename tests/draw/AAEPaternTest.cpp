/*
 * Checks the pattern editor window against a throwaway data root: opening it must create the
 * patterns folder and file, double-clicks toggle squares, and Add, Replace and Delete check their
 * input before writing LstPtrn.dat. The Editor fixture builds the services over a temporary
 * folder, records every notice and counts calls to the window's refresh hook. Tests press the
 * buttons' handlers directly, then read the stored file back with the tmasque helpers. Answers to
 * confirmation dialogs are queued on the notices before the click that asks.
 */
#include "draw/windows/AAEPatern.h"
#include "draw/TMasque.h"
#include "draw/windows/PatternGrid.h"
#include "platform/Notices.h"
#include "shell/Services.h"
#include "support/InjectedWriteFailure.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cerrno>

namespace pt = draw::tmasque;

namespace {

// A data root without its Masques folder, and an editor over it.
struct Editor {
  // Only the data root is made, not the Masques folder, so FormShow itself has to create it.
  Editor() {
    QDir().mkpath(services.fullPath(services.STR_CHEM_DOSS));
    // Counting refreshes lets each test check which actions reach the draw preparation and which
    // are refused before it.
    window.refreshPatternLists = [this] { ++refreshed; };
  }
  // The file holding the stored patterns; each record takes 248 bytes, as the delete test checks
  // by its size.
  QString file() const { return services.fullPath(services.STR_CHEM_MASQUES_SL) + "LstPtrn.dat"; }
  // Gives the list's first-column texts in the order the list shows them.
  QStringList rows() const {
    QStringList names;
    for (int i = 0; i < window.ListView1->topLevelItemCount(); ++i)
      names.append(window.ListView1->topLevelItem(i)->text(0));
    return names;
  }
  void select(const QString& name) {
    const auto found = window.ListView1->findItems(name, Qt::MatchExactly);
    // A fatal assertion here only leaves this helper, so the calling test goes on with whatever
    // row was current.
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    window.ListView1->setCurrentItem(found.first());
  }
  // Clicks the centre of the square's rectangle, so the grid must have a real size first; the test
  // resizes it to its size hint.
  void doubleClick(int column, int row) {
    QTest::mouseDClick(window.Squares, Qt::LeftButton, {}, window.Squares->squareRect(column, row).center());
  }
  // Fills the name and the grid as the user would, then runs the Add handler.
  void add(const QString& name, pt::Squares squares) {
    window.Edit2->setText(name);
    window.Squares->setSquares(squares);
    window.Button2Click();
  }

  // Members are built in declaration order, so the folder exists before the services take its path
  // and the window takes the services.
  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
  RecordingNotices notices;
  TFrmPat window{services};
  int refreshed = 0;
};

const pt::Squares kCorner = pt::square(0, 0);

} // namespace

TEST(AAEPaternTest, OpeningMakesTheFolderAndFileAndDoubleClicksTurnSquares) {
  Editor e;
  ASSERT_TRUE(e.window.FormShow());
  EXPECT_TRUE(QFile::exists(e.file()));
  EXPECT_TRUE(e.rows().isEmpty());
  EXPECT_TRUE(e.notices.seen().isEmpty());

  e.window.Squares->resize(e.window.Squares->sizeHint());
  // Clicking (2, 2) turns the free centre on and clicking it again turns it off, so double-clicks
  // toggle a square.
  e.doubleClick(2, 2);
  e.doubleClick(4, 0);
  EXPECT_EQ(e.window.Squares->squares(), pt::kCentre | pt::square(4, 0));
  e.doubleClick(2, 2);
  EXPECT_EQ(e.window.Squares->squares(), pt::square(4, 0));
  // Clears every square in the grid.
  e.window.Button4Click();
  EXPECT_EQ(e.window.Squares->squares(), 0u);
}

// A patterns folder that cannot be made is told with the system's cause, and the window does
// not open.
TEST(AAEPaternTest, APatternsFolderThatCannotBeMadeIsToldWithItsCause) {
  Editor e;
  {
    // The injected failure holds only inside this block, so nothing else can create the folder or
    // the file afterwards.
    const RefusedFolderCreation readOnly(EROFS);
    EXPECT_FALSE(e.window.FormShow());
  }
  EXPECT_EQ(e.notices.texts(),
            QStringList{"Impossible de créer le repertoire des cartes\nCause: the disk is read-only."});
  EXPECT_FALSE(QFileInfo::exists(e.file()));
}

TEST(AAEPaternTest, AddRefusesWhatCannotWinAndStoresTheRest) {
  Editor e;
  ASSERT_TRUE(e.window.FormShow());
  const struct {
    const char* name;
    pt::Squares squares;
    const char* message;
  } refused[] = {
      {"  ", kCorner, "Enter a template name."},
      {"Empty", 0, "Double - click on the white squares to make a pattern."},
      {"Centre", pt::kCentre, "The free centre alone cannot be a pattern: every card would win it."},
  };
  // Notices are cleared for each case so that exactly one message is compared, and no case may
  // write to the file or refresh.
  for (const auto& r : refused) {
    e.notices.clear();
    e.add(r.name, r.squares);
    ASSERT_EQ(e.notices.texts(), QStringList{r.message}) << r.name;
  }
  EXPECT_EQ(TempFolder::read(e.file()).size(), 0);
  EXPECT_EQ(e.refreshed, 0);

  e.notices.clear();
  e.add("Corner", kCorner);
  EXPECT_EQ(e.notices.texts(), QStringList{"Added successfully"});
  EXPECT_EQ(e.rows(), QStringList{"Corner"});
  EXPECT_EQ(e.refreshed, 1);
  EXPECT_TRUE(e.window.Edit2->text().isEmpty());
  EXPECT_EQ(e.window.Squares->squares(), 0u);

  // Shown again from the list.
  e.select("Corner");
  EXPECT_EQ(e.window.Edit2->text(), "Corner");
  EXPECT_EQ(e.window.Squares->squares(), kCorner);
}

TEST(AAEPaternTest, ReplaceAndDeleteAskFirstAndAlwaysRefreshTheDrawPreparation) {
  Editor e;
  ASSERT_TRUE(e.window.FormShow());
  e.add("Corner", kCorner);
  e.add("Line", pt::square(0, 0) | pt::square(1, 0) | pt::square(2, 0));
  // Resets the count so the following checks measure only replace and delete.
  e.refreshed = 0;

  e.select("Corner");
  e.window.Edit2->setText("Two corners");
  e.window.Squares->setSquares(kCorner | pt::square(4, 4));
  // A declined replace keeps record 0 as it was, yet still refreshes once.
  e.notices.answer(platform::mrNo);
  e.window.Button1Click();
  EXPECT_EQ(pt::patternName(e.file(), 0), "Corner");
  EXPECT_EQ(e.refreshed, 1);

  e.notices.clear();
  e.notices.answer(platform::mrYes);
  e.window.Button1Click();
  ASSERT_EQ(e.notices.seen().size(), 1);
  // Replace asks with the delete wording, naming the pattern being replaced.
  EXPECT_EQ(e.notices.seen()[0].dialog.text, "Are you sure you want to delete the model: Corner '?");
  EXPECT_EQ(pt::patternName(e.file(), 0), "Two corners");
  EXPECT_EQ(pt::squaresFromText(pt::patternSquares(e.file(), 0)), kCorner | pt::square(4, 4));
  EXPECT_EQ(e.rows(), (QStringList{"Line", "Two corners"}));
  EXPECT_EQ(e.refreshed, 2);

  // Replacing with the free centre alone is refused like adding it.
  e.select("Line");
  e.window.Squares->setSquares(pt::kCentre);
  // No answer is queued: the centre-only pattern is refused before any question, and record 1
  // keeps its three squares.
  e.window.Button1Click();
  EXPECT_EQ(pt::squaresFromText(pt::patternSquares(e.file(), 1)),
            pt::square(0, 0) | pt::square(1, 0) | pt::square(2, 0));

  e.select("Line");
  e.notices.answer(platform::mrYes);
  e.window.Button3Click();
  EXPECT_EQ(e.rows(), QStringList{"Two corners"});
  // Deleting removes the row from the list, but both 248-byte records are still in the file.
  EXPECT_EQ(TempFolder::read(e.file()).size(), 2 * 248); // the record stays, hidden
  EXPECT_EQ(e.refreshed, 3);

  // Without a pattern shown nothing is asked: the editor says how to show one.
  e.window.ListView1->setCurrentItem(nullptr);
  e.notices.clear();
  e.window.Button3Click();
  EXPECT_EQ(e.notices.texts(), QStringList{"Click on a model to see it appear on the right..."});
}

// Replace and Delete act on the pattern the editor shows and name it, whatever row the list
// highlights: a row highlighted without being shown never takes the shown pattern's squares.
TEST(AAEPaternTest, ReplaceAndDeleteActOnThePatternShown) {
  Editor e;
  ASSERT_TRUE(e.window.FormShow());
  const pt::Squares line = pt::square(0, 0) | pt::square(1, 0) | pt::square(2, 0);
  e.add("Corner", kCorner);
  e.add("Line", line);
  // Blocking the selection model's signals moves the highlight without loading that pattern into
  // the editor, so the shown pattern and the highlighted row differ.
  const auto highlightOnly = [&e](const QString& name) {
    const QSignalBlocker quiet(e.window.ListView1->selectionModel());
    e.select(name);
  };

  e.select("Corner");
  highlightOnly("Line");
  e.window.Squares->setSquares(kCorner | pt::square(4, 4));
  e.notices.clear();
  e.notices.answer(platform::mrYes);
  e.window.Button1Click();
  ASSERT_EQ(e.notices.seen().size(), 1);
  EXPECT_EQ(e.notices.seen()[0].dialog.text, "Are you sure you want to delete the model: Corner '?");
  EXPECT_EQ(pt::squaresFromText(pt::patternSquares(e.file(), 0)), kCorner | pt::square(4, 4));
  EXPECT_EQ(pt::patternName(e.file(), 1), "Line");
  EXPECT_EQ(pt::squaresFromText(pt::patternSquares(e.file(), 1)), line);

  e.select("Line");
  highlightOnly("Corner");
  e.notices.clear();
  e.notices.answer(platform::mrYes);
  e.window.Button3Click();
  ASSERT_EQ(e.notices.seen().size(), 1);
  EXPECT_EQ(e.notices.seen()[0].dialog.text, "Are you sure you want to delete the model: Line ' ?");
  EXPECT_EQ(e.rows(), QStringList{"Corner"});
}

TEST(AAEPaternTest, AddWithoutTheFolderMakesItAndTheNextAddStores) {
  Editor e;
  ASSERT_TRUE(e.window.FormShow());
  // The folder goes away after opening, so the first add only rebuilds it and stores nothing; the
  // second add writes record 0.
  ASSERT_TRUE(QDir(e.services.fullPath(e.services.STR_CHEM_MASQUES)).removeRecursively());
  e.add("Corner", kCorner);
  EXPECT_EQ(TempFolder::read(e.file()).size(), 0);
  e.add("Corner", kCorner);
  EXPECT_EQ(pt::patternName(e.file(), 0), "Corner");

  // A data root that is gone cannot take the folder: the editor does not open.
  Editor lost;
  // Without the data root, FormShow cannot create the Masques folder under it and returns false.
  ASSERT_TRUE(QDir(lost.services.fullPath(lost.services.STR_CHEM_DOSS)).removeRecursively());
  EXPECT_FALSE(lost.window.FormShow());
}
