#include "sales/windows/SalesWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

// The holder panel both distribution windows build: each field keeps its record's capacity and
// sits beside its own label, the second address line under the first one's.
TEST(SalesWindowTest, HolderPanelLimitsEachFieldAndLinesItUpWithItsLabel) {
  QGroupBox box;
  QLabel *name, *firstName, *address, *postcode, *town, *phone;
  QLineEdit *nameEdit, *firstNameEdit, *address1, *address2, *postcodeEdit, *townEdit, *phoneEdit;
  sales::windows::buildHolderPanel(
      &box, {&name, &firstName, &address, &postcode, &town, &phone},
      {&nameEdit, &firstNameEdit, &address1, &address2, &postcodeEdit, &townEdit, &phoneEdit});
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->rowCount(), 7);

  const struct {
    QLabel* label;
    QLineEdit* edit;
    int capacity;
  } rows[] = {
      {name, nameEdit, 15},    {firstName, firstNameEdit, 15}, {address, address1, 35},
      {nullptr, address2, 35}, {postcode, postcodeEdit, 5},    {town, townEdit, 30},
      {phone, phoneEdit, 14},
  };
  for (int row = 0; row < 7; ++row) {
    SCOPED_TRACE(row);
    const auto& expected = rows[row];
    EXPECT_EQ(expected.edit->maxLength(), expected.capacity);
    ASSERT_NE(grid->itemAtPosition(row, 1), nullptr);
    EXPECT_EQ(grid->itemAtPosition(row, 1)->widget(), expected.edit);
    const QLayoutItem* labelItem = grid->itemAtPosition(row, 0);
    EXPECT_EQ(labelItem ? labelItem->widget() : nullptr, expected.label);
  }
}
