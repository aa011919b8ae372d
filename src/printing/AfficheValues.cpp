/*
 * Defines a poster's values as a list of strings and maps them onto the TAffiche record stored in
 * poster files. The record starts with an ID field, followed by the 71 value fields from NM to
 * LBDIV2 in value order, then a filler and a closing field. Because of that leading ID field,
 * value v always sits in record field v + 1. toRecord and fromRecord make that shift in both
 * directions, and emptyValues gives a new poster with every value blank.
 */
#include "printing/AfficheValues.h"

using platform::FieldKind;
using platform::Record;
using platform::RecordLayout;

namespace printing::affiche {

// A new poster has all ValueCount values empty, so every index named in AfficheValues.h can be
// read without a size check.
QStringList emptyValues() {
  QStringList values;
  values.reserve(ValueCount);
  for (int i = 0; i < ValueCount; ++i)
    values << QString();
  return values;
}

const RecordLayout& TAfficheLayout() {
  // Fields are listed in the order they occur in the record, each with its width. The layout is
  // built once, on the first call, and every caller shares the same object. Changing the order, a
  // width, or a name would stop existing poster files from matching. Sizes, weights and positions
  // are kept as short text (three characters), which the drawing code reads back as numbers or as
  // "oui"/"non". The nine LM lines are stored even though the large poster draws only two of them.
  static const RecordLayout layout(QStringLiteral("TAffiche"), {{"ID", 0, FieldKind::Int32},
                                                                {"NM", 100},
                                                                {"LH1", 25},
                                                                {"LH2", 25},
                                                                {"LHCBXCL", 30},
                                                                {"LHCBXFT", 50},
                                                                {"LHTT", 3},
                                                                {"LHTG", 3},
                                                                {"LHUN", 3},
                                                                {"LHIT", 3},
                                                                {"LHSTY", 3},
                                                                {"LHCTR", 3},
                                                                {"LHDIV1", 10},
                                                                {"LHDIV2", 10},
                                                                {"LT1", 20},
                                                                {"LT2", 20},
                                                                {"LTCBXCL", 30},
                                                                {"LTCBXFT", 50},
                                                                {"LTTT", 3},
                                                                {"LTTG", 3},
                                                                {"LTUN", 3},
                                                                {"LTIT", 3},
                                                                {"LTSTY", 3},
                                                                {"LTCTR", 3},
                                                                {"LTDIV1", 10},
                                                                {"LTDIV2", 10},
                                                                {"LM1", 75},
                                                                {"LM2", 75},
                                                                {"LM3", 75},
                                                                {"LM4", 75},
                                                                {"LM5", 75},
                                                                {"LM6", 75},
                                                                {"LM7", 75},
                                                                {"LM8", 75},
                                                                {"LM9", 75},
                                                                {"LMCBXCL", 30},
                                                                {"LMCBXFT", 50},
                                                                {"LMTT", 3},
                                                                {"LMTG", 3},
                                                                {"LMUN", 3},
                                                                {"LMIT", 3},
                                                                {"LMSTY", 3},
                                                                {"LMCTR", 3},
                                                                {"LMDIV1", 10},
                                                                {"LMDIV2", 10},
                                                                {"TDAFF", 3},
                                                                {"TDPOS", 3},
                                                                {"TD1", 20},
                                                                {"TD2", 20},
                                                                {"TD3", 20},
                                                                {"TDCBXCL", 30},
                                                                {"TDCBXFT", 50},
                                                                {"TDCTT", 3},
                                                                {"TDTG", 3},
                                                                {"TDUN", 3},
                                                                {"TDIT", 3},
                                                                {"TDSTY", 3},
                                                                {"TDCTR", 3},
                                                                {"TDDIV1", 10},
                                                                {"TDDIV2", 10},
                                                                {"LB1", 80},
                                                                {"LB2", 80},
                                                                {"LBCBXCL", 30},
                                                                {"LBCBXFT", 50},
                                                                {"LBTT", 3},
                                                                {"LBTG", 3},
                                                                {"LBUN", 3},
                                                                {"LBIT", 3},
                                                                {"LBSTY", 3},
                                                                {"LBCTR", 3},
                                                                {"LBDIV1", 10},
                                                                {"LBDIV2", 10},
                                                                {"reserved", 102, FieldKind::Filler},
                                                                {"Fin", 1}});
  // The same instance is returned on every call, so keeping a reference to it is valid for the
  // rest of the program's run.
  return layout;
}

// Values past ValueCount are ignored. A shorter list leaves the remaining fields as a fresh record
// has them. ID, reserved and Fin are never written here, so for example ValSl[0], the name, lands
// in field 1, NM.
Record toRecord(const QStringList& ValSl) {
  Record record(TAfficheLayout());
  for (int v = 0; v < ValueCount && v < ValSl.size(); ++v)
    record.setText(v + 1, ValSl[v]);
  return record;
}

// Always yields exactly ValueCount strings, whatever the record holds, which is the size
// drawSmallPoster and drawLargePoster assert.
QStringList fromRecord(const Record& record) {
  QStringList values;
  values.reserve(ValueCount);
  for (int v = 0; v < ValueCount; ++v)
    values << record.text(v + 1);
  return values;
}

} // namespace printing::affiche
