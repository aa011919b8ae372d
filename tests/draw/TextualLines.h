#pragma once

#include <QString>
#include <QStringList>

// The card lines the textual checks read, kept plain on purpose: a drawn number's cells are
// marked "VV", and rows are counted as text.
class TextualLines {
public:
  explicit TextualLines(QStringList lines) : lines_(std::move(lines)) {}

  // Occurrences of `sub` in `s`, restarting one character after each hit.
  static int compte(const QString& sub, const QString& s) {
    int count = 0;
    for (qsizetype at = s.indexOf(sub); at >= 0; at = s.indexOf(sub, at + 1))
      ++count;
    return count;
  }

  void mark(const QString& number) {
    for (QString& line : lines_) {
      QStringList cells = line.split(u',');
      for (int i = 1; i < cells.size(); ++i)
        if (cells[i] == number) cells[i] = QStringLiteral("VV");
      line = cells.join(u',');
    }
  }

protected:
  QStringList lines_;
};
