/*
 * Checks OptionGroup, which ties radio buttons to string values, using two groups whose buttons
 * share one panel and one row layout. A click picks that button's value, and clicking the chosen
 * button keeps it. One group's choice leaves the other group's alone, and setValue with an unknown
 * value clears the group.
 */
#include "printing/windows/OptionGroup.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Two groups side by side on one panel, as a poster zone holds its bold and size options.
struct TwoGroups {
  TwoGroups() {
    auto* row = new QHBoxLayout(&panel);
    for (const char* value : {"18", "22", "26"}) {
      // The layout hands the buttons to the panel, and the vectors keep raw pointers for clicking.
      sizes.push_back(new QRadioButton(QString::fromLatin1(value)));
      row->addWidget(sizes.back());
      size.add(sizes.back(), QString::fromLatin1(value));
    }
    for (const char* value : {"oui", "non"}) {
      bolds.push_back(new QRadioButton(QString::fromLatin1(value)));
      row->addWidget(bolds.back());
      bold.add(bolds.back(), QString::fromLatin1(value));
    }
    panel.show();
  }
  QWidget panel;
  OptionGroup size, bold;
  std::vector<QRadioButton*> sizes, bolds;
};

void click(QRadioButton* button) {
  // Clicks 6 pixels in from the left edge, at mid height.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace

TEST(OptionGroupTest, AClickChoosesOneOptionAndNeverUnchoosesIt) {
  TwoGroups groups;
  groups.size.setValue("26");
  groups.bold.setValue("oui");

  click(groups.sizes[2]); // the option already chosen
  EXPECT_TRUE(groups.sizes[2]->isChecked());
  EXPECT_EQ(groups.size.value(), "26");

  click(groups.sizes[0]);
  EXPECT_EQ(groups.size.value(), "18");
  EXPECT_FALSE(groups.sizes[2]->isChecked());
  EXPECT_EQ(groups.bold.value(), "oui") << "the other group on the panel keeps its choice";

  click(groups.bolds[1]);
  click(groups.bolds[1]);
  EXPECT_EQ(groups.bold.value(), "non");
  EXPECT_EQ(groups.size.value(), "18");
}

TEST(OptionGroupTest, OnlyAValueNoOptionHasLeavesTheGroupEmpty) {
  TwoGroups groups;
  groups.size.setValue("22");
  EXPECT_EQ(groups.size.value(), "22");

  // 27 matches no button, so every button is cleared and value() is empty. A click afterwards
  // brings a value back.
  groups.size.setValue("27");
  EXPECT_EQ(groups.size.value(), "");
  for (QRadioButton* option : groups.sizes)
    EXPECT_FALSE(option->isChecked()) << option->text().toStdString();

  click(groups.sizes[1]);
  EXPECT_EQ(groups.size.value(), "22");
  groups.size.setValue("");
  EXPECT_EQ(groups.size.value(), "");
}
