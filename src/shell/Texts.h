#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The main window's word fields that English texts (and a few French ones) splice in.
struct WordFields {
  QString STR_NOM_PROG, MpA, MpB, MpZ, Mp1; // the program's name
  QString Mp3, Mp4, Mp5, Mp6, Mp7;          // "Card", "card", "Cards", "cards", "CARDS"
  QString MpHH;                             // the help file's name

  // The values of the build's language and edition.
  static WordFields of(bool english, const QString& edition);
  // The field called `name`, or nullptr.
  const QString* field(QStringView name) const;
};

// The interface texts in French and English: `Lgn` (0-700, messages and older captions; 900-1499,
// the texts this program adds) and `LgnC` (51-1428 with gaps, window captions). They are kept as rows
// of the tab-separated files of resources/texts/ (table, id, name, French, English), compiled into the
// program. Code calls a text by its name: the build makes a header of each file, texts/<file>.h, whose
// constants `texts::<name>` hold the row's table and id; the numbers stay in the files, where the
// dialog-language files and the messages of earlier versions need them. In a cell, "\n" is a line
// break, "\r" a carriage return and "\\" a backslash; a word field of the main window is written {Mp5}
// and spliced in at each lookup, so it shows its value of the moment. An empty cell is an empty text.
class Texts {
public:
  enum class Table { Lgn, LgnC };
  struct Entry {
    QString name;
    QString french;
    QString english;
  };
  // One file of rows: its name, which places its problems ("VteDir.tsv line 12"), and its rows.
  struct TableFile {
    QString name;
    QByteArray rows;
  };
  // The tables compiled into the program.
  static const Texts& builtIn();
  // The files of resources/texts/ compiled into the program.
  static QList<TableFile> builtInFiles();
  // Parses rows "Lgn|LgnC <TAB> id <TAB> name <TAB> French <TAB> English"; lines starting with #
  // are comments. Malformed rows, names that are not identifiers, ids outside their table or on
  // a gap, ids of the caption table or of Lgn 0-700 that this program does not carry, ids and
  // names given twice and unknown word fields are reported in `problems`, each with its file and
  // line.
  static Texts parse(const QList<TableFile>& files, QStringList* problems = nullptr);
  // The same of one file without a name, its problems placed by line alone.
  static Texts parse(const QByteArray& rows, QStringList* problems = nullptr);

  // Whether `id` has a place in the table of that language: Lgn 0-700 and 900-1499; LgnC 51-1428 but
  // for its gaps, and in French also but for 370 and 1363, which exist only in English.
  static bool inTable(Table table, int id, bool english);

  // The raw row of an id (cells unescaped, word fields not spliced), or nullptr.
  const Entry* find(Table table, int id) const;
  const QHash<int, Entry>& rows(Table table) const { return table == Table::Lgn ? lgn_ : lgnc_; }

  // The text of `id` in one language with its word fields spliced in; no value when the
  // id is outside the table or on a gap. An id in the table without a row is empty.
  std::optional<QString> lookup(Table table, int id, bool english, const WordFields& fields) const;

  // What the user is shown when a lookup fails; empty for the French caption table,
  // which fails silently.
  static QString failureNotice(Table table, int id, bool english);

private:
  QHash<int, Entry> lgn_;
  QHash<int, Entry> lgnc_;
};

// One text of the tables, as the generated headers name it: `texts::LargeSaleQuestion`.
struct TextId {
  Texts::Table table;
  int id;
};
