#include "sales/windows/SalesWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

// Each window's holder panel: every field limited to its room in the records, in the window's
// order, beside its caption; the distribution windows put the second address line under the
// first one's, without a caption of its own.
TEST(SalesWindowTest, HolderPanelLinesUpEachFieldWithItsCaptionInItsWindowsOrder) {
  using sales::Holder;
  using sales::windows::HolderWindow;
  struct Row {
    QString Holder::*member;
    int capacity;
    bool captioned;
  };
  const std::vector<Row> recordsOrder = {
      {&Holder::Nom, 15, true},     {&Holder::Prenom, 15, true}, {&Holder::Adres1, 35, true},
      {&Holder::Adres2, 35, false}, {&Holder::CP, 5, true},      {&Holder::Ville, 30, true},
      {&Holder::Tel, 14, true},
  };
  const std::vector<Row> saleOrder = {
      {&Holder::Nom, 15, true},    {&Holder::Prenom, 15, true}, {&Holder::Tel, 14, true},
      {&Holder::Adres1, 35, true}, {&Holder::Adres2, 35, true}, {&Holder::CP, 5, true},
      {&Holder::Ville, 30, true},
  };
  const struct {
    HolderWindow window;
    const std::vector<Row>& rows;
  } cases[] = {
      {HolderWindow::Distribution, recordsOrder},
      {HolderWindow::Sheets, recordsOrder},
      {HolderWindow::Sale, saleOrder},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.window));
    QGroupBox box;
    const sales::windows::HolderPanel panel = sales::windows::buildHolderPanel(&box, c.window);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), int(c.rows.size()));
    std::size_t captions = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
      SCOPED_TRACE(row);
      const Row& expected = c.rows[std::size_t(row)];
      QLineEdit* edit = panel.edit(expected.member);
      EXPECT_EQ(edit->maxLength(), expected.capacity);
      ASSERT_NE(grid->itemAtPosition(row, 1), nullptr);
      EXPECT_EQ(grid->itemAtPosition(row, 1)->widget(), edit);
      const QLayoutItem* label = grid->itemAtPosition(row, 0);
      ASSERT_EQ(label != nullptr, expected.captioned);
      if (!label) continue;
      ASSERT_LT(captions, panel.captions.size());
      EXPECT_EQ(panel.captions[captions++].control, label->widget());
    }
    EXPECT_EQ(captions, panel.captions.size());
  }
}
