#include "sales/TJoueur.h"

namespace sales::tjoueur {

const platform::RecordLayout& layout() {
  using platform::FieldKind;
  static const platform::RecordLayout kLayout(
      QStringLiteral("TJoueur"),
      games::withHolderFields({{"ID", 0, FieldKind::Int32}}, {{"Reserve1", 45},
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

platform::Record make(qint32 id, const Holder& holder, bool hidden) {
  platform::Record record(layout());
  record.setInteger(ID, id);
  for (std::size_t row = 0; row < games::holderFields.size(); ++row)
    record.setText(holderField(row), holder.*games::holderFields[row].member);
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

bool hidden(const platform::Record& record) { return record.bytes().at(layout().field(Hidden).offset) != 0; }

} // namespace sales::tjoueur
