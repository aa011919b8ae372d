#include "platform/windows/ListRows.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList rowsOf(const QListWidget& list) {
  QStringList rows;
  for (int row = 0; row < list.count(); ++row)
    rows << list.item(row)->text();
  return rows;
}

} // namespace

// The rows come to the entries; a row that stays is the same row, with its selection.
TEST(ListRowsTest, OnlyTheRowsThatChangeAreTakenOutOrPutIn) {
  const struct {
    QStringList before, after;
  } cases[] = {
      {{"00001", "00002", "00003", "00005"}, {"00002", "00003", "00004", "00005", "00006"}},
      {{"00001", "00002"}, {"00001", "00002"}},
      {{"00004"}, {"00001", "00002", "00004"}},
      {{"00001", "00002", "00003"}, {"00002"}},
  };
  for (const auto& c : cases) {
    QListWidget list;
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.addItems(c.before);
    for (int row = 0; row < list.count(); ++row) {
      list.item(row)->setData(Qt::UserRole, "kept");
      list.item(row)->setSelected(true);
    }
    platform::updateRows(&list, c.after);
    EXPECT_EQ(rowsOf(list), c.after) << c.before.join(',').toStdString();
    for (int row = 0; row < list.count(); ++row) {
      QListWidgetItem* item = list.item(row);
      const bool stayed = c.before.contains(item->text());
      EXPECT_EQ(item->data(Qt::UserRole) == "kept", stayed) << item->text().toStdString();
      EXPECT_EQ(item->isSelected(), stayed) << item->text().toStdString();
    }
  }
}

// A list that changes for the most part is filled anew, with the entries in order.
TEST(ListRowsTest, AWhollyNewListIsFilledInOneGo) {
  QListWidget list;
  QStringList before, after;
  for (int n = 1; n <= 300; ++n)
    (n % 2 ? before : after) << QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
  list.addItems(before);
  platform::updateRows(&list, after);
  EXPECT_EQ(rowsOf(list), after);
}

// A list's handler that shows the row it is on runs once for each way the organiser moves to a
// row, in each selection mode, and again on a click on the row already current; rows refreshed
// or taken out under the current one show nothing.
TEST(ListRowsTest, TheRowHandlerFollowsTheRowHoweverItMoved) {
  for (const auto mode : {QAbstractItemView::SingleSelection, QAbstractItemView::MultiSelection,
                          QAbstractItemView::ExtendedSelection}) {
    SCOPED_TRACE(mode);
    QListWidget list;
    list.setSelectionMode(mode);
    list.addItems({"Alpha", "Bravo", "Charlie", "Delta"});
    QStringList shown;
    platform::followRows(&list, platform::ListFollows::CurrentRow,
                         [&] { shown << list.currentItem()->text(); });
    list.show();
    const auto click = [&](int row) {
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    };
    click(1);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Home);
    QTest::keyClick(&list, Qt::Key_End);
    QTest::keyClicks(&list, "ch");
    click(1);
    EXPECT_EQ(shown, QStringList({"Bravo", "Charlie", "Alpha", "Delta", "Charlie", "Bravo"}));
    shown.clear();
    click(1); // shown again: another list may have replaced its card
    platform::updateRows(&list, {"Alpha", "Charlie", "Delta"});
    delete list.takeItem(0);
    EXPECT_EQ(shown, QStringList({"Bravo"}));
  }
}

// One click chooses: the handler runs once the click has selected the row, or done what Ctrl or
// Shift do there, and sees the selection the list then shows.
TEST(ListRowsTest, OneClickChoosesTheRow) {
  struct Click {
    int row;
    Qt::KeyboardModifiers keys;
  };
  const Click clicks[] = {{1, {}}, {2, Qt::ControlModifier}, {3, Qt::ShiftModifier}, {2, {}}, {0, {}}};
  for (const auto mode : {QAbstractItemView::SingleSelection, QAbstractItemView::MultiSelection,
                          QAbstractItemView::ExtendedSelection}) {
    QListWidget list;
    list.setSelectionMode(mode);
    list.addItems({"Alpha", "Bravo", "Charlie", "Delta"});
    const auto selected = [&] {
      QStringList rows;
      for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->isSelected()) rows << list.item(row)->text();
      return rows.join(u'+');
    };
    QStringList seen;
    platform::followRows(&list, platform::ListFollows::CurrentRow,
                         [&] { seen << list.currentItem()->text() + ": " + selected(); });
    list.show();
    for (const Click& click : clicks) {
      SCOPED_TRACE(testing::Message()
                   << "mode " << mode << ", click on row " << click.row << " with " << int(click.keys));
      seen.clear();
      QTest::mouseClick(list.viewport(), Qt::LeftButton, click.keys,
                        list.visualItemRect(list.item(click.row)).center());
      EXPECT_EQ(seen, QStringList(list.item(click.row)->text() + ": " + selected()));
    }
  }
}

// A handler that counts the selection follows it as rows are added to it by keys.
TEST(ListRowsTest, TheSelectionHandlerFollowsTheKeys) {
  QListWidget list;
  list.setSelectionMode(QAbstractItemView::ExtendedSelection);
  list.addItems({"00001", "00002", "00003"});
  QList<int> counts;
  platform::followRows(&list, platform::ListFollows::Selection,
                       [&] { counts << int(list.selectedItems().size()); });
  list.show();
  list.setCurrentRow(0);
  QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(counts.last(), 3);
}
