// The page tabs of the preview: every page has its numbered tab, the current one is kept
// in view, and a click on a tab selects it.
#include "platform/windows/PageTabs.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::PageTabs;

TEST(PageTabsTest, ThousandsOfPagesEachHaveATabAndTheCurrentOneIsKeptInView) {
  PageTabs tabs;
  tabs.resize(400, tabs.sizeHint().height());
  tabs.show();
  QSignalSpy changes(&tabs, &PageTabs::currentChanged);
  tabs.setCount(3000);
  ASSERT_EQ(tabs.count(), 3000);
  EXPECT_EQ(tabs.currentIndex(), 0);
  EXPECT_EQ(tabs.tabText(2999), "3000");
  EXPECT_GT(tabs.sizeHint().width(), 400) << "the tabs do not fit: the strip scrolls";

  tabs.setCurrentIndex(2999);
  const QRect last = tabs.tabRect(2999);
  EXPECT_GE(last.left(), 0);
  EXPECT_LE(last.right(), 400);
  EXPECT_EQ(tabs.tabAt(last.center()), 2999);

  const QRect before = tabs.tabRect(2998);
  QTest::mouseClick(&tabs, Qt::LeftButton, {}, before.center());
  EXPECT_EQ(tabs.currentIndex(), 2998);
  EXPECT_EQ(changes.size(), 3); // the first tab, the last, the one clicked
  EXPECT_EQ(changes.back().at(0).toInt(), 2998);

  tabs.setCurrentIndex(3000); // no such tab
  EXPECT_EQ(tabs.currentIndex(), 2998);
  tabs.setCount(2);
  EXPECT_EQ(tabs.currentIndex(), 1);
  EXPECT_EQ(tabs.tabAt(QPoint(399, 5)), -1) << "past the last tab";
  tabs.setCount(0);
  EXPECT_EQ(tabs.currentIndex(), -1);
}
