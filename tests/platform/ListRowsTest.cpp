#include "platform/windows/ListRows.h"

#include <QListWidget>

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
