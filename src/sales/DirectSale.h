#pragma once

#include "platform/FileFailure.h"
#include "sales/Holder.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The direct sale at the door without its window: the first cards of the game that are
// still for sale, in record order, come into play for one buyer in one commit.
namespace sales {

struct SaleRequest {
  int quantity = 0;
  Holder buyer;
  // `InfCompA` "O": the card texts, the coupon mark and the coupon texts are written too.
  bool withTexts = false;
  QString InfA, InfB, InfMA, InfMB;
  bool coupon = false; // "C" prints the coupon stub, "N" does not
  QDateTime when;      // stamped on the cards of an automatic game
};

struct SaleResult {
  enum Status { Sold, Missing, NotAGame, NotEnough, Failed };
  Status status = Sold;
  int available = 0;   // cards for sale before the sale
  QStringList sold;    // only cards the file now holds as sold, in record order
  bool manual = false; // header `Tel` "M": cards out of play ("E") are for sale, not "D"
  platform::FileFailure failure;
};

// `ValidCrDir`: nothing is written unless every card asked for can be sold.
SaleResult ValidCrDir(const QString& gamePath, const SaleRequest& request);

// The date and time a sale stamps, as the game file keeps it.
QString saleStamp(const QDateTime& when);

} // namespace sales
