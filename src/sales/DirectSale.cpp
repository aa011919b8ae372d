#include "sales/DirectSale.h"

#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "sales/GameCards.h"

namespace sales {

using namespace games::tcarte;

QString saleStamp(const QDateTime& when) { return when.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

SaleResult ValidCrDir(const QString& gamePath, const SaleRequest& request) {
  SaleResult result;
  if (!platform::fileExists(gamePath)) {
    result.status = SaleResult::Missing;
    return result;
  }
  const platform::RecordFile file(gamePath, layout());
  QString error;
  const auto records = file.readAll(&error);
  if (!records) {
    result.status = SaleResult::Failed;
    result.failure = {0, QFileDevice::ReadError, error};
    return result;
  }
  // The kind of game decides which cards are for sale; a file without it sells nothing.
  const platform::Record* header = records->empty() ? nullptr : &records->front();
  const QByteArrayView kind = header ? header->textBytes(Tel) : QByteArrayView();
  if (!header || header->text(Num).trimmed() != u"0" || (kind != "A" && kind != "M")) {
    result.status = SaleResult::NotAGame;
    return result;
  }
  result.manual = kind == "M";
  const QByteArrayView forSale = result.manual ? "E" : "D";

  platform::RecordFile::Changes changes;
  QStringList candidates;
  for (std::size_t i = 1; i < records->size(); ++i) {
    const platform::Record& record = (*records)[i];
    const QByteArray number = QByteArray::number(static_cast<qulonglong>(i));
    if (record.textBytes(Num) != number || record.textBytes(EtatCarte) != forSale) continue;
    // A record is sold as its card only when its line carries the card's number.
    const QByteArray card = number.rightJustified(5, '0');
    if (!record.textBytes(LgnCarte).startsWith(card)) continue;
    ++result.available;
    if (static_cast<int>(changes.size()) == request.quantity) continue;
    platform::Record sold = record;
    sold.setTextBytes(EtatCarte, "J");
    setHolder(sold, request.buyer);
    if (!result.manual) sold.setText(Edit, saleStamp(request.when));
    if (request.withTexts) {
      sold.setText(InfA, padded(request.InfA, 70));
      sold.setText(InfB, padded(request.InfB, 70));
      sold.setText(InfMA, padded(request.InfMA, 17));
      sold.setText(InfMB, padded(request.InfMB, 17));
      sold.setTextBytes(Coupon, request.coupon ? "C" : "N");
    }
    changes.emplace(static_cast<qint64>(i), sold);
    candidates.append(QString::fromLatin1(card));
  }
  if (request.quantity <= 0 || result.available < request.quantity) {
    result.status = SaleResult::NotEnough;
    return result;
  }
  if (!file.commit(changes, &result.failure)) {
    result.status = SaleResult::Failed;
    return result;
  }
  result.sold = candidates;
  return result;
}

} // namespace sales
