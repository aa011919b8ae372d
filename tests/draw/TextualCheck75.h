#pragma once

#include "TextualLines.h"

#include <QString>
#include <QStringList>

#include <array>

// The 75-ball card check as the draw screen's text describes it: patterns as lists of "W"/"B"
// letters. The engine must agree with it after every number.
class TextualCheck75 : public TextualLines {
public:
  enum List { TLG, TLGU, TLPA, TLPB, ListCount };

  // A pattern not chosen is an empty string.
  TextualCheck75(QStringList lines, const QString& patternA, const QString& patternB)
      : TextualLines(std::move(lines)) {
    if (!patternA.isEmpty()) patterns_[0] = patternA.split(u',');
    if (!patternB.isEmpty()) patterns_[1] = patternB.split(u',');
  }

  // The four lists with `number` ("07") counted but not yet marked.
  std::array<QStringList, ListCount> check(const QString& number) const {
    std::array<QStringList, ListCount> lists;
    for (const QString& line : lines_) {
      const QStringList cells = line.split(u',');
      QStringList counted;
      for (int i = 1; i <= 25; ++i)
        if (cells[i] != u"00") counted.append(cells[i]);
      const QString text = counted.join(u',');
      const int count = compte(QStringLiteral("VV"), text) + compte(number, text);
      if (count == 24) lists[TLG].append(cells[0]);
      if (count == 23) lists[TLGU].append(cells[0]);
      for (int p = 0; p < 2; ++p) {
        if (patterns_[p].isEmpty()) continue;
        bool won = true;
        for (int j = 0; j < 25; ++j)
          if (patterns_[p][j] == u"B" && cells[j + 1] != u"ZZ")
            won = won && (cells[j + 1] == u"VV" || cells[j + 1] == number);
        if (won) lists[TLPA + p].append(cells[0]);
      }
    }
    return lists;
  }

private:
  std::array<QStringList, 2> patterns_;
};
