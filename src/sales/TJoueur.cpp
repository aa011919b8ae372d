#include "sales/TJoueur.h"

namespace sales::tjoueur {

const platform::RecordLayout& layout() {
  using platform::FieldKind;
  static const platform::RecordLayout kLayout(QStringLiteral("TJoueur"), {{"ID", 0, FieldKind::Int32},
                                                                          {"Nom", 15},
                                                                          {"Prenom", 15},
                                                                          {"Adres1", 35},
                                                                          {"Adres2", 35},
                                                                          {"CP", 5},
                                                                          {"Ville", 30},
                                                                          {"Tel", 14},
                                                                          {"Reserve1", 45},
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
                                                                          {"Padding", 1, FieldKind::Filler}});
  return kLayout;
}

platform::Record make(qint32 id, const Holder& holder, bool hidden) {
  platform::Record record(layout());
  record.setInteger(ID, id);
  record.setText(Nom, holder.Nom);
  record.setText(Prenom, holder.Prenom);
  record.setText(Adres1, holder.Adres1);
  record.setText(Adres2, holder.Adres2);
  record.setText(CP, holder.CP);
  record.setText(Ville, holder.Ville);
  record.setText(Tel, holder.Tel);
  QByteArray bytes = record.bytes();
  bytes[layout().field(Hidden).offset] = hidden ? 1 : 0;
  return platform::Record(layout(), bytes);
}

Holder holder(const platform::Record& record) {
  return {record.text(Nom), record.text(Prenom), record.text(Adres1), record.text(Adres2),
          record.text(CP),  record.text(Ville),  record.text(Tel)};
}

bool hidden(const platform::Record& record) { return record.bytes().at(layout().field(Hidden).offset) != 0; }

} // namespace sales::tjoueur
