/*
 * Tests how the first-number, last-number and series inputs select card entries, plus the helpers
 * and widget wiring behind them. The apply helper indexes 400 zero-padded entries with
 * CardListIndex and passes the three inputs to VerActSL, which calls back once per row to select.
 * The selection is replaced only when VerActSL accepts the inputs. Later tests cover
 * splitCommaText, the key filter, the padding and number checks, and CardSelectionInputs, which
 * applies the inputs to a QListWidget at each key release and moves focus on Enter.
 */
#include "printing/CardSelection.h"
#include "platform/TextFormats.h"
#include "printing/windows/CardSelectionInputs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

// Applies the inputs to a list of cards 1 to 400 whose selection was {399}.
std::set<int> apply(const QString& first, const QString& last, const QString& series) {
  // The entries are "00001" to "00400", so row i holds card i + 1.
  QStringList entries;
  for (int n = 1; n <= 400; ++n)
    entries << platform::AddLeadingZeros(QString::number(n), 5);
  const CardListIndex index(entries);
  std::set<int> selected{399};
  std::set<int> chosen;
  // The row index is mapped back to a card number by reading the padded entry text.
  if (VerActSL(first, last, series, index, [&](int row) { chosen.insert(entries[row].toInt()); }))
    selected = chosen;
  return selected;
}

// Builds the inclusive set from..to, for example 20..25 gives six cards.
std::set<int> selectionRange(int from, int to) {
  std::set<int> out;
  for (int n = from; n <= to; ++n)
    out.insert(n);
  return out;
}

} // namespace

TEST(CardSelectionTest, RangesSeriesAndInvalidInputs) {
  const std::set<int> unchanged{399};
  // In these cases a reversed range is put in order, and a lone first or last number selects just
  // that card. A range is unioned with the series, and "1-10000" is clipped to the 400 cards
  // present. "0012" finds 12, but six-digit "000012" finds nothing, while the range
  // "000012-000014" still selects 12 to 14. Spaces around "-", open ranges, 0, numbers above
  // 10000, letters, lone separators and blank inputs are rejected.
  const struct {
    const char* first;
    const char* last;
    const char* series;
    std::set<int> expected;
  } cases[] = {
      {"20", "25", "", selectionRange(20, 25)},
      {"25", "20", "", selectionRange(20, 25)},
      {"20", "20", "", {20}},
      {"", "", "20-20", {20}},
      {"20", "", "", {20}},
      {"", "25", "", {25}},
      {" 20 ", " 25 ", "", selectionRange(20, 25)},
      {"20", "25", "3.7", {3, 7, 20, 21, 22, 23, 24, 25}},
      {"", "", "7.12.20-25.50", {7, 12, 20, 21, 22, 23, 24, 25, 50}},
      {"", "", "12,,15", {12, 15}},
      {"", "", "12, 15", {12, 15}},
      {"", "", "12 15", {12, 15}},
      {"", "", "12.15.", {12, 15}},
      {"", "", "007-9", {7, 8, 9}},
      {"", "", "0012", {12}},
      {"", "", "1-10000", selectionRange(1, 400)},
      {"", "", "000012", {}},
      {"", "", "000012-000014", {12, 13, 14}},
      {"", "", "\"12\",15", {12, 15}},
      {"", "", "20 - 25", unchanged},
      {"", "", "5-", unchanged},
      {"", "", "-5", unchanged},
      {"", "", "0", unchanged},
      {"", "", "10001", unchanged},
      {"", "", "10001-10002", unchanged},
      {"", "", "abc", unchanged},
      {"", "", "%", unchanged},
      {"", "", "-", unchanged},
      {"", "", ",", unchanged},
      {"", "", "   ", unchanged},
      {"", "", "", unchanged},
      {"0", "25", "", unchanged},
      {"20", "25", "x", unchanged},
  };
  // Each case runs on a fresh list, so earlier cases never leak into later ones.
  for (const auto& c : cases)
    EXPECT_EQ(apply(c.first, c.last, c.series), c.expected)
        << "first '" << c.first << "' last '" << c.last << "' series '" << c.series << "'";
}

// Commas and spaces both separate items, and spaces next to a comma add no item. Two adjacent
// commas or a trailing comma give an empty item. Quotes group text containing separators, and text
// right after a closing quote joins the same item, as in "ab"cd giving abcd.
TEST(CardSelectionTest, SeriesSplitsLikeACommaText) {
  const struct {
    QString text;
    QStringList items;
  } cases[] = {
      {"7,12 20", {"7", "12", "20"}},
      {" 7 ,, 12 ,", {"7", "", "12", ""}},
      {"\"1, 2\",3", {"1, 2", "3"}},
      {"\"a\"\"b\",c", {"a\"b", "c"}}, // a doubled quote inside quotes is one quote
      {"\"\"\"\"", {"\""}},
      {"\"\",5", {"", "5"}},
      {"\"ab\"cd,e", {"abcd", "e"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(splitCommaText(c.text), c.items) << c.text.toStdString();
}

// Each prefix is applied on its own, so the selection is the card typed so far, not a union of 1,
// 12 and 125.
TEST(CardSelectionTest, TypingNarrowsTheSelectionAtEachKeyRelease) {
  EXPECT_EQ(apply("", "", "1"), std::set<int>{1});
  EXPECT_EQ(apply("", "", "12"), std::set<int>{12});
  EXPECT_EQ(apply("", "", "125"), std::set<int>{125});
}

TEST(CardSelectionTest, KeyFilterAndHelpers) {
  // The accepted characters are digits, the separators , . - % ', and backspace.
  for (QChar c : QStringLiteral("0123456789,.-%'\b"))
    EXPECT_TRUE(VerNumAccepts(c)) << int(c.unicode());
  // Letters, space, carriage return, the double quote, + and / are refused even though some of
  // them could appear in a series.
  for (QChar c : QStringLiteral("a \r\"+/"))
    EXPECT_FALSE(VerNumAccepts(c)) << int(c.unicode());
  EXPECT_EQ(platform::AddLeadingZeros("12", 5), "00012");
  // Padding never truncates: a text longer than the width is returned unchanged.
  EXPECT_EQ(platform::AddLeadingZeros("123456", 5), "123456");
  // CtlVal accepts a plain integer such as 10000, but rejects a decimal or a blank.
  EXPECT_TRUE(CtlVal("10000"));
  EXPECT_FALSE(CtlVal("1.5"));
  EXPECT_FALSE(CtlVal(" "));
}

TEST(CardSelectionInputsTest, KeyReleasesApplyTheInputsAndTheFilterDropsOtherCharacters) {
  QListWidget list;
  list.setSelectionMode(QAbstractItemView::MultiSelection);
  // 10001 pads to six digits, so no five-digit range or number can select it.
  for (int n : {3, 12, 15, 20, 21, 10001})
    list.addItem(platform::AddLeadingZeros(QString::number(n), 5));
  QLineEdit first, last, series;
  int counted = 0;
  // The callback counts one call per entry selected at each key release whose inputs were
  // accepted.
  new CardSelectionInputs(&first, &last, &series, &list, [&] { ++counted; });
  // The filter drops the x, so the series reads "12.15" and selects 00012 and 00015.
  QTest::keyClicks(&series, "12.x15");
  EXPECT_EQ(series.text(), "12.15");
  ASSERT_EQ(list.selectedItems().size(), 2);
  EXPECT_EQ(counted, 6) << "one call per entry selected, at each release that applied";
  // "12.15-" ends in an open range and is rejected, so the earlier selection stays.
  QTest::keyClicks(&series, "-");
  EXPECT_EQ(list.selectedItems().size(), 2) << "an incomplete range leaves the selection";
  // The series is cleared so that only the first and last numbers decide the final selection.
  series.clear();
  QTest::keyClicks(&first, "21");
  // First 21 and last 3 form the reversed range 3..21, which covers every entry except 10001.
  QTest::keyClicks(&last, "3");
  QStringList selected;
  for (auto* item : list.selectedItems())
    selected << item->text();
  selected.sort();
  EXPECT_EQ(selected, QStringList({"00003", "00012", "00015", "00020", "00021"}));
}

// Enter or Return moves focus past labels and the disabled button to the next widget that accepts
// focus.
TEST(CardSelectionInputsTest, EnterMovesToTheNextControlThatTakesTheFocus) {
  QWidget window;
  auto* first = new QLineEdit(&window);
  new QLabel(QStringLiteral("ending number"), &window);
  (new QPushButton(QStringLiteral("Off"), &window))->setEnabled(false);
  auto* last = new QLineEdit(&window);
  auto* series = new QLineEdit(&window);
  new QLabel(QStringLiteral("Range List"), &window);
  auto* list = new QListWidget(&window);
  new CardSelectionInputs(first, last, series, list);
  const struct {
    QLineEdit* from;
    Qt::Key key;
    QWidget* to;
  } cases[] = {{first, Qt::Key_Return, last}, {series, Qt::Key_Enter, list}};
  for (const auto& c : cases) {
    c.from->setFocus();
    QTest::keyClick(c.from, c.key);
    // Posted events are delivered before the focus widget is read.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window.focusWidget(), c.to);
  }
}
