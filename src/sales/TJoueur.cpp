/*
 * Describes the TJoueur record and builds and reads its records. layout() assembles the fields
 * once: ID, the address fields from games::withAddressFields, ten reserved texts, a hidden flag
 * byte and a padding byte. holderField maps each row of games::holderFields to a field index, and
 * make, holder and hidden use this mapping to fill or read a record.
 */
#include "sales/TJoueur.h"

#include <QtGlobal>

namespace sales::tjoueur {

const platform::RecordLayout& layout() {
  using platform::FieldKind;
  // A function-local static: it is built on the first call and shared by every later one.
  static const platform::RecordLayout kLayout(
      QStringLiteral("TJoueur"),
      games::withAddressFields({{"ID", 0, FieldKind::Int32}}, {{"Reserve1", 45},
                                                               {"Reserve2", 14},
                                                               {"Reserve3", 20},
                                                               {"Reserve4", 70},
                                                               {"Reserve5", 50},
                                                               {"Reserve6", 15},
                                                               {"Reserve7", 2},
                                                               {"Reserve8", 20},
                                                               {"Reserve9", 10},
                                                               {"Reserve10", 10},
                                                               {"Hidden", 1, FieldKind::Filler},
                                                               {"Padding", 1, FieldKind::Filler}}));
  return kLayout;
}

int holderField(std::size_t row) {
  // The lookup runs once; a name missing from the layout stops the program through qFatal instead
  // of yielding -1.
  static const auto kFields = [] {
    std::array<int, games::holderFields.size()> fields{};
    for (std::size_t at = 0; at < fields.size(); ++at) {
      fields[at] = layout().indexOf(QString::fromLatin1(games::holderFields[at].playersBase));
      // A holder field the record lacks would be read and written outside it.
      if (fields[at] < 0)
        qFatal("games::holderFields names %s, no field of TJoueur", games::holderFields[at].playersBase);
    }
    return fields;
  }();
  return kFields[row];
}

platform::Record make(qint32 id, const Holder& holder, bool hidden) {
  platform::Record record(layout());
  record.setInteger(ID, id);
  for (std::size_t row = 0; row < games::holderFields.size(); ++row)
    record.setText(holderField(row), holder.*games::holderFields[row].member);
  // The hidden flag is a Filler field, so it is set as a raw byte in a copy of the bytes, and the
  // record is rebuilt from that copy.
  QByteArray bytes = record.bytes();
  bytes[layout().field(Hidden).offset] = hidden ? 1 : 0;
  return platform::Record(layout(), bytes);
}

Holder holder(const platform::Record& record) {
  Holder holder;
  for (std::size_t row = 0; row < games::holderFields.size(); ++row)
    holder.*games::holderFields[row].member = record.text(holderField(row));
  return holder;
}

// Any nonzero byte hides a player, so a flag of 2 also counts as hidden.
bool hidden(const platform::Record& record) { return record.bytes().at(layout().field(Hidden).offset) != 0; }

} // namespace sales::tjoueur
