/*
 * Reads the card selection inputs. splitCommaText splits the series into items, CtlVal checks
 * every number, and CardListIndex finds list rows by exact text or by value. VerActSL validates
 * every item before it selects any row, so invalid input leaves the list's selection untouched.
 */
#include "printing/CardSelection.h"

#include "platform/TextFormats.h"

QStringList splitCommaText(const QString& text) {
  QStringList items;
  const int n = int(text.size());
  int i = 0;
  // Every character at or below the space, control codes included, counts as a blank.
  while (i < n && text[i] <= u' ')
    ++i;
  while (i < n) {
    QString item;
    if (text[i] == u'"') {
      ++i;
      while (i < n) {
        if (text[i] == u'"') {
          if (i + 1 < n && text[i + 1] == u'"') {
            item += u'"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
      // Text after a closing quote, up to the next blank or comma, joins the same item: "ab"cd
      // gives abcd.
      while (i < n && text[i] > u' ' && text[i] != u',')
        item += text[i++];
    } else {
      while (i < n && text[i] > u' ' && text[i] != u',')
        item += text[i++];
    }
    items << item;
    while (i < n && text[i] <= u' ')
      ++i;
    if (i < n && text[i] == u',') {
      ++i;
      while (i < n && text[i] <= u' ')
        ++i;
      // "1,2, " gives "1", "2" and an empty item. "1,,2" also yields an empty item, because the
      // next pass stops at once on the second comma.
      if (i == n) items << QString(); // a comma at the end
    }
  }
  return items;
}

bool CtlVal(const QString& text) {
  if (text.trimmed().isEmpty()) return false;
  bool ok = false;
  const qlonglong value = text.toLongLong(&ok, 10);
  return ok && value >= 1 && value <= 10000;
}

bool VerNumAccepts(QChar typed) {
  const char16_t c = typed.unicode();
  return c == 6 || c == 8 || c == u'%' || c == u'\'' || c == u',' || c == u'-' || c == u'.' ||
         (c >= u'0' && c <= u'9');
}

CardListIndex::CardListIndex(const QStringList& entries) {
  rows_.reserve(entries.size());
  for (int i = 0; i < entries.size(); ++i) {
    rows_.insert(entries[i], i);
    // Ranges look numbers up by value: a five-digit entry is the text of its value.
    bool ok = false;
    const int n = entries[i].size() == 5 && entries[i].at(0).isDigit() ? entries[i].toInt(&ok) : 0;
    // Only the first entry with a given value is kept for number lookups. rows_ keeps the last
    // entry of a repeated text, because insert replaces the value.
    if (ok && n >= 1 && n <= 10000 && byNumber_[n] < 0) byNumber_[n] = i;
  }
}

bool VerActSL(const QString& first, const QString& last, const QString& series, const CardListIndex& list,
              const std::function<void(int row)>& select) {
  const QString a = first.trimmed(), b = last.trimmed();
  QString range;
  if (!a.isEmpty() && !b.isEmpty())
    range = a + u'-' + b;
  else if (!a.isEmpty())
    range = a;
  else if (!b.isEmpty())
    range = b;

  QStringList items;
  // Dots become commas, so "7.12.20-25" splits into 7, 12 and 20-25.
  if (!series.trimmed().isEmpty()) items = splitCommaText(QString(series).replace(u'.', u','));
  if (!range.isEmpty()) items.prepend(range);
  if (items.isEmpty()) return false;

  bool any = false;
  for (const QString& item : items) {
    if (item.isEmpty()) continue;
    any = true;
    const qsizetype dash = item.indexOf(u'-');
    if (dash >= 0) {
      const QString low = item.left(dash), high = item.mid(dash + 1);
      // An item with an empty side such as "-5" or "5-" is checked whole, so it fails. For
      // "3-4-5", the high part "4-5" fails.
      if (low.isEmpty() || high.isEmpty() ? !CtlVal(item) : !(CtlVal(low) && CtlVal(high))) return false;
    } else if (!CtlVal(item)) {
      return false;
    }
  }
  // Reached when every item is empty, as with the series ",".
  if (!any) return false;

  for (const QString& item : items) {
    if (item.isEmpty()) continue;
    const qsizetype dash = item.indexOf(u'-');
    if (dash >= 0) {
      const int x = item.left(dash).toInt(), y = item.mid(dash + 1).toInt();
      // A reversed range such as 25-20 selects 20 through 25 in ascending order.
      for (int n = std::min(x, y); n <= std::max(x, y); ++n) {
        const int row = list.rowOfNumber(n);
        if (row >= 0) select(row);
      }
    } else {
      // A single number is sought by its text padded by AddLeadingZeros to five characters, while
      // ranges look up numeric values.
      const int row = list.row(platform::AddLeadingZeros(item, 5));
      if (row >= 0) select(row);
    }
  }
  return true;
}
