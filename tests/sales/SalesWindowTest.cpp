/*
 * Builds the holder panel of each sales window kind on a group box and walks its grid row by row.
 * Column 1 must be one of the panel's edits for a holder-field table entry, limited to that
 * field's capacity, and column 0 holds its caption or nothing. The walk checks that the listed
 * fields appear in the window's order and that the captions met, in grid order, are exactly
 * panel.captions.
 */
#include "sales/windows/SalesWindow.h"
#include "games/HolderFields.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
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
  // The sale order differs only by moving Tel to third place and captioning Adres2.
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
    // One grid row per holder-field table entry, whatever the window.
    ASSERT_EQ(grid->rowCount(), int(games::holderFields.size()));
    std::size_t captions = 0, known = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
      SCOPED_TRACE(row);
      ASSERT_NE(grid->itemAtPosition(row, 1), nullptr);
      const QWidget* input = grid->itemAtPosition(row, 1)->widget();
      const auto field =
          std::find_if(games::holderFields.begin(), games::holderFields.end(),
                       [&](const games::HolderField& f) { return panel.edit(f.member) == input; });
      ASSERT_NE(field, games::holderFields.end());
      EXPECT_EQ(panel.edit(field->member)->maxLength(), field->capacity);
      const QLayoutItem* label = grid->itemAtPosition(row, 0);
      // The fields above come in this order, a field added later anywhere among them.
      if (known < c.rows.size() && c.rows[known].member == field->member) {
        EXPECT_EQ(field->capacity, c.rows[known].capacity);
        EXPECT_EQ(label != nullptr, c.rows[known].captioned);
        // known advances only on a match, so a field missing from the grid or out of order leaves
        // it short of c.rows.size() at the end.
        ++known;
      }
      if (!label) continue;
      ASSERT_LT(captions, panel.captions.size());
      // Captions are matched by position: the n-th captioned row must hold panel.captions[n].
      EXPECT_EQ(panel.captions[captions++].control, label->widget());
    }
    EXPECT_EQ(known, c.rows.size()) << "a field out of its window's order";
    EXPECT_EQ(captions, panel.captions.size());
  }
}
