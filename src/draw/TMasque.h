#pragma once

#include "platform/FileFailure.h"
#include "platform/Record.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// The winning-pattern file "LstPtrn.dat" of the Masques folder: 248-byte records, one per
// pattern ever added; a deleted pattern keeps its record with its hidden flag set, so the
// `ID` of a record is always its index and is never given twice.
namespace draw::tmasque {

enum Field { ID, Code, Nom, Desc, Pattern, PatternB, Hide, Hide2, SpareA, SpareB, Tail };

const platform::RecordLayout& layout();
bool hidden(const platform::Record& record); // the flag byte, not a text

// The 25 squares of the card as bits: bit k is square k + 1, counted column by column from
// the left and each column from the top, the order of the cells of a 75-ball card line.
using Squares = std::uint32_t;
constexpr Squares kCentre = 1u << 12;
constexpr Squares kAllSquares = (1u << 25) - 1;
constexpr Squares square(int column, int row) { return 1u << (5 * column + row); } // 0-4 each

// "W,B,W,..." : "B" for a square of the figure, "W" for the others.
QString squaresText(Squares squares);
// The squares whose letter is "B"; missing or other letters are white.
Squares squaresFromText(const QString& text);

// Why a pattern may not be stored. The free centre alone would make every card a winner.
enum class Refusal { None, NoName, NoSquare, OnlyCentre };
Refusal check(const QString& name, Squares squares);

struct Choice {
  QString name;
  int id = -1; // -1 for "(Vide)", no pattern
};

// The entries of a pattern list: "(Vide)" and every visible pattern, sorted by name;
// nullopt when the file cannot be read.
std::optional<QList<Choice>> choices(const QString& patternFile);

// Name and 25-square string of the last record with this `ID`; empty when none.
QString patternName(const QString& patternFile, int id);
QString patternSquares(const QString& patternFile, int id);

// The editor's list: the visible patterns in file order.
struct Entry {
  QString name;
  QString code; // "P0007"
  int id = -1;
};
std::optional<QList<Entry>> visible(const QString& patternFile);

// The changes, each one replacement of the whole file. A pattern is stored under the name
// cut to 25 characters; add answers the new `ID`.
bool createEmpty(const QString& patternFile, platform::FileFailure* failure = nullptr);
std::optional<int> add(const QString& patternFile, const QString& name, Squares squares,
                       platform::FileFailure* failure = nullptr);
bool replace(const QString& patternFile, int id, const QString& name, Squares squares,
             platform::FileFailure* failure = nullptr);
// Blanks the record: only its `ID` and code stay, both flags set.
bool remove(const QString& patternFile, int id, platform::FileFailure* failure = nullptr);

} // namespace draw::tmasque
