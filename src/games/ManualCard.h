#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class InterfaceTexts;

// The rules of the grid a card is typed into: a loto card of nine columns by three rows,
// or a bingo card of five by five with its free centre. The entry windows hold their
// cells row by row (`Edit1` top left); the game file stores them column by column.
namespace games::manual {

enum class Kind { Loto, Bingo };

int columns(Kind kind);
int rows(Kind kind);
inline int cellCount(Kind kind) { return columns(kind) * rows(kind); }
// Window order (row by row, from 0) to the cell's column and row (from 1) and back.
inline int columnOf(Kind kind, int cell) { return cell % columns(kind) + 1; }
inline int rowOf(Kind kind, int cell) { return cell / columns(kind) + 1; }
// The free centre of a bingo card (window cell 12); never for loto.
bool isFreeCentre(Kind kind, int cell);

// The numbers a column takes; a loto column also takes 0, its empty square.
struct ColumnRange {
  int low = 0;
  int high = 0;
  bool blankAllowed = false;
  bool holds(int value) const { return (blankAllowed && value == 0) || (value >= low && value <= high); }
};
ColumnRange columnRange(Kind kind, int column);

// What leaving a cell makes of its text.
struct CellCheck {
  enum Answer { Empty, NotANumber, OutOfRange, Ok };
  Answer answer = Empty;
  QString text; // Ok: the number on two digits ("5" gives "05")
};
CellCheck checkCell(Kind kind, int column, const QString& typed);

// A refusal to show: an information box with its title and text, and the cell to go
// back to (-1 for none).
struct Refusal {
  QString title;
  QString text;
  int cell = -1;
};
// The refusal of a number outside its column.
Refusal columnRefusal(const InterfaceTexts& texts, Kind kind, int column);

// The checks of the add and of both modifications: every cell filled with a number in
// its column's range, then for loto fifteen numbers with four blanks in each row, and no
// number twice.
std::optional<Refusal> validateGrid(const InterfaceTexts& texts, Kind kind, const QStringList& cells);
// The add's rule for loto cards: no column without a number.
std::optional<Refusal> checkEmptyColumns(const InterfaceTexts& texts, const QStringList& cells);

// The cells as the game file stores them after the card number: column by column,
// each on two digits, comma-joined, "ZZ" in a bingo centre. Call after validateGrid.
QByteArray fileCells(Kind kind, const QStringList& cells);
// The window's cells from a stored card line (the number and a comma first).
QStringList windowCells(Kind kind, const QString& line);
// The example card of the window's example button, row by row.
QStringList exampleCells(Kind kind);

} // namespace games::manual
