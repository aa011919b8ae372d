#include "sales/DirectSale.h"

#include "games/TCarte.h"
#include "sales/GameCards.h"

namespace sales {

using namespace games::tcarte;

QString saleStamp(const QDateTime& when) { return when.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

namespace {

// The kind of game decides which cards are for sale: "A" automatic, "M" manual; a header
// that gives neither, or whose number is not 0, sells nothing.
QByteArrayView saleKind(const platform::Record& header) {
  const QByteArrayView kind = header.textBytes(Tel);
  return header.text(Num).trimmed() == u"0" && (kind == "A" || kind == "M") ? kind : QByteArrayView();
}

} // namespace

SaleResult ValidCrDir(const QString& gamePath, const SaleRequest& request) {
  SaleResult result;
  bool aGame = false;
  const auto choose = [&](const std::vector<platform::Record>& game) {
    const QByteArrayView kind = saleKind(game.front());
    aGame = !kind.isEmpty();
    result.manual = kind == "M";
    const games::CardState forSale =
        result.manual ? games::CardState::OutOfPlay : games::CardState::Available;
    QStringList chosen;
    for (std::size_t i = 1; aGame && i < game.size(); ++i) {
      const platform::Record& record = game[i];
      const QByteArray number = QByteArray::number(static_cast<qulonglong>(i));
      if (record.textBytes(Num) != number || games::cardState(record) != forSale) continue;
      // A record is sold as its card only when its line carries the card's number.
      const QByteArray card = number.rightJustified(5, '0');
      if (!record.textBytes(LgnCarte).startsWith(card)) continue;
      ++result.available;
      if (chosen.size() < request.quantity) chosen.append(QString::fromLatin1(card));
    }
    // Nothing is written unless every card asked for can be sold.
    return request.quantity > 0 && result.available >= request.quantity ? chosen : QStringList();
  };
  const CardWrite write = writeCards(gamePath, choose, [&](platform::Record& sold) {
    games::setCardState(sold, games::CardState::InPlay);
    setHolder(sold, request.buyer);
    if (!result.manual) sold.setText(Edit, saleStamp(request.when));
    if (request.withTexts) {
      sold.setText(InfA, padded(request.InfA, 70));
      sold.setText(InfB, padded(request.InfB, 70));
      sold.setText(InfMA, padded(request.InfMA, 17));
      sold.setText(InfMB, padded(request.InfMB, 17));
      sold.setTextBytes(Coupon, request.coupon ? "C" : "N");
    }
    return Verdict::Write;
  });
  switch (write.status) {
  case CardWrite::Missing: result.status = SaleResult::Missing; break;
  case CardWrite::NotAGame: result.status = SaleResult::NotAGame; break;
  case CardWrite::Unreadable:
  case CardWrite::Refused:
  case CardWrite::Failed:
    result.status = SaleResult::Failed;
    result.failure = write.failure;
    break;
  case CardWrite::Written:
    if (!aGame)
      result.status = SaleResult::NotAGame;
    else if (write.written.isEmpty())
      result.status = SaleResult::NotEnough;
    else
      result.sold = write.written;
    break;
  }
  return result;
}

} // namespace sales
