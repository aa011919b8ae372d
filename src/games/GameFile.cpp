/*
 * Turns game names into file paths, and reads and writes the text line of a card: a five-digit
 * card number, then a comma and two characters for each cell, either two digits or "ZZ" for the
 * free centre. readHeader opens record 0 of a game file and reports through a status, never by
 * throwing, whether that record holds a header. When it does, it copies the header's type, kind,
 * capacity and identifier fields.
 */
#include "games/GameFile.h"

#include "games/TCarte.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "shell/DataPaths.h"

namespace games::gamefile {

QString gamePath(const DataPaths& paths, const QString& gameName) {
  return paths.gamesFolder() + platform::TraiteNomFic(gameName) + QStringLiteral(".dat");
}

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// One two-character cell; nullopt for anything but two digits or "ZZ".
std::optional<int> parseCell(QStringView cell) {
  if (cell == u"ZZ") return kFree;
  if (!isDigit(cell[0]) || !isDigit(cell[1])) return std::nullopt;
  return (cell[0].unicode() - u'0') * 10 + (cell[1].unicode() - u'0');
}

} // namespace

std::optional<CardLine> parseLgnCarte(QStringView line) {
  // The length alone fixes the cell count: 86 characters give 27 cells and 80 give 25. Any length
  // other than exactly 5 + 3 × 27 or 5 + 3 × 25 is refused, and so are lines shorter than five.
  const qsizetype cellCount = (line.size() - 5) / 3;
  if ((cellCount != kLotoCells && cellCount != kBingoCells) || line.size() != 5 + 3 * cellCount)
    return std::nullopt;
  CardLine card;
  for (int i = 0; i < 5; ++i) {
    if (!isDigit(line[i])) return std::nullopt;
    card.number = card.number * 10 + (line[i].unicode() - u'0');
  }
  card.cells.reserve(static_cast<std::size_t>(cellCount));
  // Each group of three characters is a comma and a cell, and one bad separator or cell refuses
  // the whole line.
  for (qsizetype at = 5; at < line.size(); at += 3) {
    if (line[at] != u',') return std::nullopt;
    const auto cell = parseCell(line.sliced(at + 1, 2));
    if (!cell) return std::nullopt;
    card.cells.push_back(*cell);
  }
  return card;
}

QString formatLgnCarte(int number, std::span<const int> cells) {
  // The number is zero-padded to five digits, so card 42 reads "00042" and the header's 0 gives
  // "00000".
  QString line = QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
  line.reserve(5 + 3 * static_cast<qsizetype>(cells.size()));
  for (int cell : cells) {
    line += u',';
    if (cell == kFree)
      line += QLatin1String("ZZ");
    else
      line += QStringLiteral("%1").arg(cell, 2, 10, QLatin1Char('0'));
  }
  return line;
}

GameHeader readHeader(const QString& path) {
  GameHeader header;
  if (!platform::fileExists(path)) return header;
  const platform::RecordFile file(path, games::tcarte::layout());
  const auto records = file.count(&header.error);
  if (!records) {
    header.status = GameHeader::Unreadable;
    return header;
  }
  // An empty file has no record 0 to read, so it is reported as too short rather than unreadable.
  if (*records == 0) {
    header.status = GameHeader::TooShort;
    return header;
  }
  const auto record = file.read(0, &header.error);
  if (!record) {
    header.status = GameHeader::Unreadable;
    return header;
  }
  // A header's line begins "00000" and its number reads 0; a foreign file gives neither.
  bool numeric = false;
  const int number = record->text(games::tcarte::Num).toInt(&numeric);
  if (!isHeaderLine(record->text(games::tcarte::LgnCarte)) || !numeric || number != 0) {
    header.status = GameHeader::NotAHeader;
    return header;
  }
  header.status = GameHeader::Ok;
  header.type = record->text(games::tcarte::DispC);
  header.kind = record->text(games::tcarte::Tel);
  header.capacity = record->text(games::tcarte::Ville);
  header.barcodeId = record->text(games::tcarte::InfMB);
  return header;
}

} // namespace games::gamefile
