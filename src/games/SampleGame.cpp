/*
 * Builds the sample loto game. An automatic game is generated with a fixed clock, the header gets
 * the identifier, and cards 1 to 500 get a state, the coupon flag, the club's texts and an edition
 * time. Each record is copied out of the byte array, changed and written back at its index times
 * the record size. Records past 500 keep what the generator made.
 */
#include "games/SampleGame.h"

#include "games/CardState.h"
#include "games/CreaTirExt.h"
#include "games/RandomSource.h"

namespace games::samplegame {
namespace {

constexpr int kInPlay = 400; // cards 1 to 400 are in play, 401 to 500 edited
constexpr int kEdited = 500;

struct Texts {
  QString cardA, cardB, couponA, couponB, identifier;
};

// Both languages share the identifier; only the texts differ.
Texts textsFor(bool english) {
  if (english)
    return {QStringLiteral("Sunnyside Bowls Club - Charity Lotto Night"),
            QStringLiteral("Saturday 8 pm - Village Hall - Good luck!"), QStringLiteral("Sunnyside Lotto"),
            QStringLiteral("Keep this stub"), QStringLiteral("4827361")};
  return {QStringLiteral("Club de pétanque des Tilleuls - Grand loto"),
          QStringLiteral("Samedi 20 h - Salle des fêtes - Bonne chance !"),
          QStringLiteral("Loto des Tilleuls"), QStringLiteral("Coupon à garder"), QStringLiteral("4827361")};
}

} // namespace

QByteArray build(bool english) {
  // A fixed clock makes the generator's reseeds, and so the game, the same at every build.
  LcgRandom random([] { return std::uint64_t{20261212}; });
  games::creatirext::AutoGame game(games::gamefile::GameType::Loto, true, QStringLiteral("01/12/2026"),
                                   random);
  game.build(games::gamefile::kLotoRecords);
  QByteArray bytes = game.bytes();

  const Texts texts = textsFor(english);
  const int size = games::tcarte::layout().size();
  // Copies record `index` out of the generated bytes. put writes the same number of bytes back, so
  // the size of the game never changes.
  auto at = [&](int index) {
    return platform::Record(games::tcarte::layout(), bytes.mid(qsizetype(index) * size, size));
  };
  auto put = [&](int index, const platform::Record& record) {
    bytes.replace(qsizetype(index) * size, size, record.bytes());
  };
  platform::Record header = at(0);
  // Padded to 17 characters but not cut.
  header.setText(games::tcarte::InfMB, texts.identifier.leftJustified(17));
  put(0, header);
  for (int card = 1; card <= kEdited; ++card) {
    platform::Record record = at(card);
    // Cards up to kInPlay are put in play and the rest, up to kEdited, out of play.
    games::setCardState(record, card <= kInPlay ? games::CardState::InPlay : games::CardState::OutOfPlay);
    record.setText(games::tcarte::Coupon, u"N");
    // Cut or padded to exactly the field width: 70 characters for the card texts and 17 for the
    // coupon texts.
    record.setText(games::tcarte::InfA, texts.cardA.leftJustified(70, u' ', true));
    record.setText(games::tcarte::InfB, texts.cardB.leftJustified(70, u' ', true));
    record.setText(games::tcarte::InfMA, texts.couponA.leftJustified(17, u' ', true));
    record.setText(games::tcarte::InfMB, texts.couponB.leftJustified(17, u' ', true));
    record.setText(games::tcarte::Edit, u"01/12/2026 19:30:00");
    put(card, record);
  }
  return bytes;
}

} // namespace games::samplegame
