#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The card check as the draw screen's text describes it, kept plain on purpose: card lines
// in which drawn cells read "VV", split at every check, rows collected and counted as text.
// The engine must agree with it after every number.
class TextualCheck90 {
public:
  enum List { TLG, TLGU, DL, DLU, SLL, SLU, ListCount };

  explicit TextualCheck90(QStringList lines) : lines_(std::move(lines)) {}

  // Occurrences of `sub` in `s`, restarting one character after each hit.
  static int compte(const QString& sub, const QString& s) {
    int count = 0;
    for (qsizetype at = s.indexOf(sub); at >= 0; at = s.indexOf(sub, at + 1))
      ++count;
    return count;
  }

  // The six lists with `number` ("07") counted but not yet marked.
  std::array<QStringList, ListCount> check(const QString& number) const {
    std::array<QStringList, ListCount> lists;
    for (const QString& line : lines_) {
      const QStringList cells = line.split(u',');
      QStringList rows[3];
      for (int r = 0; r < 3; ++r)
        for (int i = r + 1; i < cells.size(); i += 3)
          if (cells[i] != u"00") rows[r].append(cells[i]);
      const auto count = [&](std::initializer_list<int> which) {
        QStringList set;
        for (int r : which)
          set += rows[r];
        const QString text = set.join(u',');
        return compte(QStringLiteral("VV"), text) + compte(number, text);
      };
      const struct {
        int count, target;
        List near, won;
      } tests[] = {{count({0, 1, 2}), 15, TLGU, TLG}, {count({0, 1}), 10, DLU, DL},
                   {count({1, 2}), 10, DLU, DL},      {count({0, 2}), 10, DLU, DL},
                   {count({0}), 5, SLU, SLL},         {count({1}), 5, SLU, SLL},
                   {count({2}), 5, SLU, SLL}};
      for (const auto& t : tests) {
        if (t.count == t.target - 1) {
          lists[t.near].append(cells[0]);
          break;
        }
        if (t.count == t.target) {
          lists[t.won].append(cells[0]);
          break;
        }
      }
    }
    return lists;
  }

  void mark(const QString& number) {
    for (QString& line : lines_) {
      QStringList cells = line.split(u',');
      for (int i = 1; i < cells.size(); ++i)
        if (cells[i] == number) cells[i] = QStringLiteral("VV");
      line = cells.join(u',');
    }
  }

private:
  QStringList lines_;
};
