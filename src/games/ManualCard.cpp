/*
 * Checks and converts the cells of a card typed by hand. The window numbers its cells row by row
 * from 0, as (row − 1) × columns + column − 1, while the file line lists them column by column;
 * fileCells and windowCells convert between the two orders. checkCell judges one cell against its
 * column's range. validateGrid applies it to the whole grid, adds the card's own rules and answers
 * the first refusal it finds, with a title, a two-line text and, where one cell is at fault, that
 * cell.
 */
#include "games/ManualCard.h"

#include "shell/InterfaceTexts.h"
#include "texts/Bmc.h"
#include "texts/Common.h"
#include "texts/CreaMan.h"

#include <set>

namespace games::manual {

namespace {

// The number in a cell's text: digits only, at most two; nullopt otherwise.
std::optional<int> cellNumber(const QString& text) {
  // Blanks around the text are ignored, so " 7" reads 7; three or more characters, a sign or any
  // non-digit give nothing.
  const QString t = text.trimmed();
  if (t.isEmpty() || t.size() > 2) return std::nullopt;
  int value = 0;
  for (const QChar c : t) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

// The cell stays -1 when the refusal concerns the whole grid rather than one cell.
Refusal information(const InterfaceTexts& texts, TextId first, TextId second, int cell = -1) {
  return {texts.text(texts::NoteTitle), texts.text(first) + u'\n' + texts.text(second), cell};
}

// A bingo refusal: "check your entries" above what is wrong.
Refusal bingoRefusal(const InterfaceTexts& texts, TextId what, int cell = -1) {
  return information(texts, texts::BingoEntryCheckYourEntries, what, cell);
}

} // namespace

int columns(Kind kind) { return kind == Kind::Loto ? 9 : 5; }
int rows(Kind kind) { return kind == Kind::Loto ? 3 : 5; }
// Cell 12 is row 3, column 3 of the five-by-five grid: (3 − 1) × 5 + 3 − 1.
bool isFreeCentre(Kind kind, int cell) { return kind == Kind::Bingo && cell == 12; }

ColumnRange columnRange(Kind kind, int column) {
  // Bingo columns hold fifteen numbers each, so column 3 gives 31 to 45. Loto column 1 runs from 1
  // to 9, any other column c from 10 × (c − 1) to that number plus 9, and column 9 stretches to
  // 90.
  if (kind == Kind::Bingo) return {15 * (column - 1) + 1, 15 * column, false};
  if (column == 1) return {1, 9, true};
  return {10 * (column - 1), column == 9 ? 90 : 10 * (column - 1) + 9, true};
}

CellCheck checkCell(Kind kind, int column, const QString& typed) {
  if (typed.trimmed().isEmpty()) return {};
  const auto value = cellNumber(typed);
  if (!value) return {CellCheck::NotANumber, {}};
  if (!columnRange(kind, column).holds(*value)) return {CellCheck::OutOfRange, {}};
  // An accepted number comes back as two digits, so "7" gives "07".
  return {CellCheck::Ok, QStringLiteral("%1").arg(*value, 2, 10, QLatin1Char('0'))};
}

Refusal columnRefusal(const InterfaceTexts& texts, Kind kind, int column) {
  if (kind == Kind::Loto) {
    // What to check in the column, then the column's range.
    static constexpr std::pair<TextId, TextId> lotoColumns[] = {
        {texts::CheckLotoColumn1, texts::LotoColumn1Range},
        {texts::CheckLotoColumn2, texts::LotoColumn2Range},
        {texts::CheckLotoColumn3, texts::LotoColumn3Range},
        {texts::CheckLotoColumn4, texts::LotoColumn4Range},
        {texts::CheckLotoColumn5, texts::LotoColumn5Range},
        {texts::CheckLotoColumn6, texts::LotoColumn6Range},
        {texts::CheckLotoColumn7, texts::LotoColumn7Range},
        {texts::CheckLotoColumn8, texts::LotoColumn8Range},
        {texts::CheckLotoColumn9, texts::LotoColumn9Range}};
    const auto& [check, range] = lotoColumns[column - 1];
    return {texts.text(texts::ColumnEntryErrorTitle), texts.text(check) + u'\n' + texts.text(range)};
  }
  static constexpr TextId ordinals[] = {texts::BingoEntryOrdinalFirst, texts::BingoEntryOrdinalSecond,
                                        texts::BingoEntryOrdinalThird, texts::BingoEntryOrdinalFourth,
                                        texts::BingoEntryOrdinalFifth};
  // The bingo texts take the ordinal and the range as arguments, so column 2 reads 16 to 30.
  const ColumnRange range = columnRange(kind, column);
  return {texts.text(texts::BingoEntryColumnErrorTitle),
          texts.text(texts::BingoEntryCheckColumn).arg(texts.text(ordinals[column - 1])) + u'\n' +
              texts.text(texts::BingoEntryColumnValueRange).arg(range.low).arg(range.high)};
}

std::optional<Refusal> validateGrid(const InterfaceTexts& texts, Kind kind, const QStringList& cells) {
  const bool loto = kind == Kind::Loto;
  std::set<int> numbers;
  bool twice = false;
  int filled = 0;
  std::vector<int> blanksInRow(static_cast<std::size_t>(rows(kind)), 0);
  // Cells are visited in reading order, so the refusal names the first faulty cell from the top
  // left.
  for (int cell = 0; cell < cells.size(); ++cell) {
    if (isFreeCentre(kind, cell)) continue;
    const CellCheck check = checkCell(kind, columnOf(kind, cell), cells[cell]);
    // A bingo card says the same of an empty cell and of a cell that holds no number.
    if (check.answer == CellCheck::Empty || check.answer == CellCheck::NotANumber) {
      const bool empty = check.answer == CellCheck::Empty;
      return loto ? information(texts, empty ? texts::CheckEntriesEmptyCell : texts::CheckEntriesNotNumber,
                                empty ? texts::AllCellsFilledBeforeAdding : texts::EachCellNeedsNumber, cell)
                  : bingoRefusal(texts, texts::BingoEntryAllBoxesRequired, cell);
    }
    // A number typed and never left must still be in its column.
    if (check.answer == CellCheck::OutOfRange) {
      Refusal refusal = columnRefusal(texts, kind, columnOf(kind, cell));
      refusal.cell = cell;
      return refusal;
    }
    const int value = check.text.toInt();
    // A 0 is a blank square: it is counted for its row and takes no part in the duplicate check.
    if (value == 0) {
      ++blanksInRow[static_cast<std::size_t>(rowOf(kind, cell) - 1)];
      continue;
    }
    ++filled;
    twice |= !numbers.insert(value).second;
  }
  // A Loto card holds 15 numbers, five in each row of nine, so each of the three rows has four
  // blanks. The count is judged before duplicates, so a card wrong on both gets the count refusal.
  if (loto) {
    const bool rowsRight =
        std::all_of(blanksInRow.begin(), blanksInRow.end(), [](int blanks) { return blanks == 4; });
    if (filled != 15 || !rowsRight)
      return information(texts, texts::CheckEntriesNumberCount, texts::FourBlanksPerRowRule);
    if (twice) return information(texts, texts::CheckEntriesDuplicate, texts::DuplicateNumbersNotAllowed);
  } else if (twice) {
    return bingoRefusal(texts, texts::BingoEntryDuplicateNumbers);
  }
  return std::nullopt;
}

std::optional<Refusal> checkEmptyColumns(const InterfaceTexts& texts, const QStringList& cells) {
  for (int column = 1; column <= columns(Kind::Loto); ++column) {
    int blanks = 0;
    for (int row = 1; row <= rows(Kind::Loto); ++row)
      blanks += cells[(row - 1) * columns(Kind::Loto) + column - 1].trimmed().toInt() == 0;
    if (blanks == rows(Kind::Loto))
      return information(texts, texts::CheckBlankSquarePositions, texts::OneOrTwoBlanksPerColumn);
  }
  return std::nullopt;
}

QByteArray fileCells(Kind kind, const QStringList& cells) {
  QByteArray line;
  for (int column = 1; column <= columns(kind); ++column)
    for (int row = 1; row <= rows(kind); ++row) {
      // Columns are the outer loop and rows the inner one, so the line lists each column from top
      // to bottom. The free centre is written "ZZ" and each number as two digits, with no card
      // number in front.
      const int cell = (row - 1) * columns(kind) + column - 1;
      if (!line.isEmpty()) line.append(',');
      if (isFreeCentre(kind, cell))
        line.append("ZZ");
      else
        line.append(QByteArray::number(cells[cell].trimmed().toInt()).rightJustified(2, '0'));
    }
  return line;
}

QStringList windowCells(Kind kind, const QString& line) {
  const QStringList items = line.split(u',');
  QStringList cells;
  for (int cell = 0; cell < cellCount(kind); ++cell) {
    // Item 0 of the file line is the card number, so window cell 9 of a Loto card (row 2, column
    // 1) reads item 2. Items past the end of a short line give empty cells.
    const int item = 1 + (columnOf(kind, cell) - 1) * rows(kind) + rowOf(kind, cell) - 1;
    cells.append(item < items.size() ? items[item] : QString());
  }
  return cells;
}

// Sample grids in the window's row-by-row order, the bingo one with "ZZ" at its centre.
QStringList exampleCells(Kind kind) {
  if (kind == Kind::Loto)
    return QStringLiteral("01,00,00,36,00,55,67,00,86,02,00,20,00,40,00,65,78,00,00,17,00,30,48,57,00,76,00")
        .split(u',');
  return QStringLiteral("14,27,34,55,67,03,19,32,46,75,11,20,ZZ,58,66,08,16,43,54,68,05,28,44,50,70")
      .split(u',');
}

} // namespace games::manual
