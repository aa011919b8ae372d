/*
 * Loads a game's card records into a list of reprintable cards, and builds from that list what the
 * reprint window shows. It also computes the geometry of the 90-ball view and draws the 75-ball
 * view. `load` must run first, because every query reads `cards_`, which `load` refills with only
 * the cards out of play or in play, skipping header lines. The date, name and group queries return
 * sorted lists without duplicates through `std::set`, while `cards` keeps file order.
 */
#include "printing/ReprintData.h"

#include "games/CardState.h"
#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"

#include <set>

namespace printing {

bool ReprintData::load(const QString& gamePath, QString* error) {
  // Clearing first means a failed read leaves the lists empty. `bingo_` is still set from the
  // header even when the records then fail to read.
  cards_.clear();
  bingo_ = games::gamefile::readHeader(gamePath).gameType() == games::gamefile::GameType::Bingo;
  const auto records = platform::RecordFile(gamePath, games::tcarte::layout()).readAll(error);
  if (!records) return false;
  using namespace games::tcarte;
  for (const platform::Record& record : *records) {
    const games::CardState state = games::cardState(record);
    if (state != games::CardState::OutOfPlay && state != games::CardState::InPlay) continue;
    const QString line = record.text(LgnCarte);
    if (games::gamefile::isHeaderLine(line)) continue;
    // The card number is the first five characters of the card line. The whole line is kept for
    // viewItems.
    cards_.push_back({line.left(5), state, record.text(Edit), record.text(Nom), line});
  }
  return true;
}

QStringList ReprintData::cards() const {
  QStringList out;
  out.reserve(qsizetype(cards_.size()));
  for (const Card& card : cards_)
    out << card.number;
  return out;
}

QStringList ReprintData::dates() const {
  std::set<QString> lines;
  for (const Card& card : cards_)
    if (!card.edit.isEmpty()) lines.insert(card.edit);
  return QStringList(lines.begin(), lines.end());
}

QStringList ReprintData::names() const {
  std::set<QString> lines;
  for (const Card& card : cards_)
    if (card.state == games::CardState::InPlay && !card.nom.isEmpty()) lines.insert(card.nom);
  return QStringList(lines.begin(), lines.end());
}

QStringList ReprintData::group(const QString& line, bool byName) const {
  std::set<QString> numbers;
  // An empty group line matches nothing, so cards without a date or name never form a group.
  if (!line.isEmpty())
    for (const Card& card : cards_)
      if ((byName ? card.nom : card.edit) == line) numbers.insert(card.number);
  return QStringList(numbers.begin(), numbers.end());
}

QStringList ReprintData::viewItems(const QString& number) const {
  // The first card with that number wins, and its whole comma-separated line is returned split
  // into items.
  for (const Card& card : cards_)
    if (card.number == number) return card.line.split(u',');
  return {};
}

CardView90Geometry cardView90Geometry(int width, int height) {
  CardView90Geometry g;
  // u is the unit: the frame is 39 by 18 units plus 6 pixels. Example: height 400 gives 360 / 18 =
  // 20, so the frame is 786 x 366 and is centred in the view. Cells are 3 x 4 units, placed on a
  // 4-unit column pitch and a 5-unit row pitch, starting 2 units in.
  const int u = (9 * height / 10) / 18;
  const QSize frame(39 * u + 6, 18 * u + 6);
  g.frame = QRect(QPoint((width - frame.width()) / 2, (height - frame.height()) / 2), frame);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 9; ++c)
      g.cells[r][c] =
          QRect(g.frame.left() + 2 * u + 4 * u * c, g.frame.top() + 2 * u + 5 * u * r, 3 * u, 4 * u);
  // The font is at least 1 pixel, so a tiny view still gets a valid size. With u = 20 the cell
  // height is 80, which gives 80 * 62 / 100 = 49.
  g.fontPixels = std::max(1, 4 * u * 62 / 100);
  return g;
}

void layoutCardView75(platform::PageDocument& doc, const QStringList& items) {
  doc.beginDoc(kCardView75Paper);
  // This ends the document on every way out of the function, including an exception thrown while
  // drawing.
  struct End {
    platform::PageDocument& doc;
    ~End() { doc.endDoc(); }
  } end{doc};
  platform::PageCanvas& canvas = doc.canvas();
  canvas.setPenWidth(50);
  canvas.setFont(QStringLiteral("Arial"), 14, false);
  canvas.setBrush(Qt::white);
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r) {
      const QRect box(2500 + 1200 * c, 500 + 900 * r, 1200, 900);
      canvas.rectangle(box);
      // Items run column by column: box (c, r) takes item 5c + r + 1, so box (2, 2) takes item 13.
      // value() gives an empty text past the list's end.
      const QString item = items.value(5 * c + r + 1);
      // A cell marked "ZZ" prints FREE, with item 0 (the card number) below it in smaller type.
      // The size is then restored to 14 for the remaining boxes.
      if (item == QLatin1String("ZZ")) {
        canvas.setFontSize(7);
        canvas.textRect(QRect(5000, 2450, 1000, 300), QStringLiteral("FREE"));
        canvas.setFontSize(8);
        canvas.textRect(QRect(5000, 2500, 1050, 1000), items.value(0));
        canvas.setFontSize(14);
      } else {
        canvas.textRect(box, item);
      }
    }
}

} // namespace printing
