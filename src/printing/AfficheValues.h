#pragma once

#include "platform/Record.h"

#include <QString>
#include <QStringList>

// A poster (or flyer) as the ordered list of 71 text values `ValSl`: five zones of text
// (top, title, middle, a diagonal banner, bottom) with their font, colour, size and
// weight, and the poster size. The poster file `TAffiche` holds the same values, in
// the same order, as fields of one record.
namespace printing::affiche {

// Positions of the value list.
enum Value : int {
  NM = 0,
  LH1,
  LH2,
  LHCBXCL,
  LHCBXFT,
  LHTT,
  LHTG,
  LHUN,
  LHIT,
  LHSTY,
  LHCTR,
  LHDIV1,
  LHDIV2,
  LT1,
  LT2,
  LTCBXCL,
  LTCBXFT,
  LTTT,
  LTTG,
  LTUN,
  LTIT,
  LTSTY,
  LTCTR,
  LTDIV1,
  LTDIV2,
  LM1,
  LM2,
  LM3,
  LM4,
  LM5,
  LM6,
  LM7,
  LM8,
  LM9,
  LMCBXCL,
  LMCBXFT,
  LMTT,
  LMTG,
  LMUN,
  LMIT,
  LMSTY,
  LMCTR,
  LMDIV1,
  LMDIV2,
  TDAFF,
  TDPOS,
  TD1,
  TD2,
  TD3,
  TDCBXCL,
  TDCBXFT,
  TDCTT,
  TDTG,
  TDUN,
  TDIT,
  TDSTY,
  TDCTR,
  TDDIV1,
  TDDIV2,
  LB1,
  LB2,
  LBCBXCL,
  LBCBXFT,
  LBTT,
  LBTG,
  LBUN,
  LBIT,
  LBSTY,
  LBCTR,
  LBDIV1,
  LBDIV2,
  ValueCount
};
static_assert(ValueCount == 71);

// The 71 values, all empty.
QStringList emptyValues();

// The poster file's record, 1860 bytes; value v is field v + 1.
const platform::RecordLayout& TAfficheLayout();
// The record of the values (each cut to its field), and the values of a record.
platform::Record toRecord(const QStringList& ValSl);
QStringList fromRecord(const platform::Record& record);

// "petite" and "grande", the poster sizes of LBDIV1.
inline const QString kSmall = QStringLiteral("petite");
inline const QString kLarge = QStringLiteral("grande");

} // namespace printing::affiche
