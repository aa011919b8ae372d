#pragma once

#include "TextualLines.h"

#include <QString>
#include <QStringList>

#include <array>

// The card check as the draw screen's text describes it: rows collected and counted as text
// at every check. The engine must agree with it after every number.
class TextualCheck90 : public TextualLines {
public:
  enum List { TLG, TLGU, DL, DLU, SLL, SLU, ListCount };

  using TextualLines::TextualLines;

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
};
