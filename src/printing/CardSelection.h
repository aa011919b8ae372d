#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The card selection syntax shared by every window that picks cards or tickets from a
// list: a first number, a last number and a series such as "7.12.20-25.50".

// True when `text` is a whole decimal number from 1 to 10000.
bool CtlVal(const QString& text);
// The key filter of the three inputs: true when the typed character is kept.
bool VerNumAccepts(QChar typed);
// The series split as a comma list: commas and blanks separate items, blanks around an
// item are dropped, a doubled or trailing comma gives an empty item, and a part in
// double quotes is one item without its quotes, a doubled quote inside standing for one.
QStringList splitCommaText(const QString& text);

// The entries of a list by their five-digit text, for lookups at each key release.
class CardListIndex {
public:
  CardListIndex() = default;
  explicit CardListIndex(const QStringList& entries);
  // The row of `number` written as it is sought, or -1.
  int row(const QString& text) const { return rows_.value(text, -1); }
  // The row of the entry that writes `number` (1 to 10000) on five digits, or -1.
  int rowOfNumber(int number) const { return byNumber_[number]; }

private:
  QHash<QString, int> rows_;
  std::vector<int> byNumber_ = std::vector<int>(10001, -1);
};

// Applies the three inputs. When they are empty or invalid, answers false and calls
// nothing: the list keeps its selection. Otherwise answers true after calling
// `select` for each list row to select, in the order of the syntax (the caller has
// cleared the selection first; a row may come more than once).
bool VerActSL(const QString& first, const QString& last, const QString& series, const CardListIndex& list,
              const std::function<void(int row)>& select);
