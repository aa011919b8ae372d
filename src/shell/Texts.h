#pragma once

#include <QHash>
#include <QString>

// The interface texts in French and English, by number: `Lgn` (0-700, messages and older
// captions) and `LgnC` (51-1428, window captions). They are kept as rows of the
// tab-separated files of resources/texts/ (table, id, French, English), compiled into
// the program. English texts may splice in word fields written as {Mp5}.
class Texts {
public:
  enum class Table { Lgn, LgnC };
  struct Entry {
    QString french;
    QString english;
  };

  // The tables compiled into the program.
  static const Texts& builtIn();
  // Parses rows "Lgn|LgnC <TAB> id <TAB> French <TAB> English"; lines starting with # are comments.
  static Texts parse(const QByteArray& tsv, QStringList* problems = nullptr);

  const Entry* find(Table table, int id) const;
  const QHash<int, Entry>& rows(Table table) const { return table == Table::Lgn ? lgn_ : lgnc_; }

private:
  QHash<int, Entry> lgn_;
  QHash<int, Entry> lgnc_;
};
