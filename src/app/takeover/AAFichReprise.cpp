#include "app/takeover/AAFichReprise.h"

#include "games/TCarte.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "sales/TJoueur.h"

#include <QFile>

#include <cerrno>
#include <optional>
#include <vector>

namespace takeover {

namespace {

using platform::FieldKind;

// The earlier card: the fields of `TCarte` up to `DispA` at the same places, then two
// texts among bytes that carry nothing.
const platform::RecordLayout& earlierCard() {
  static const platform::RecordLayout layout(QStringLiteral("TCarteReprise"),
                                             {{"Pos", 5},
                                              {"Num", 5},
                                              {"LgnCarte", 86},
                                              {"EtatCarte", 2},
                                              {"Coupon", 1},
                                              {"InfA", 70},
                                              {"InfB", 70},
                                              {"InfMA", 17},
                                              {"InfMB", 17},
                                              {"Nom", 15},
                                              {"Prenom", 15},
                                              {"Adres1", 35},
                                              {"Adres2", 35},
                                              {"CP", 5},
                                              {"Ville", 30},
                                              {"Tel", 14},
                                              {"Edit", 20},
                                              {"DispA", 5},
                                              {"Gap1", 10, FieldKind::Filler},
                                              {"DispB", 5},
                                              {"Gap2", 15, FieldKind::Filler},
                                              {"DispC", 5},
                                              {"Gap3", 5, FieldKind::Filler}});
  return layout;
}

// The earlier address: the players' fields at the same places, the flag, three spare bytes.
const platform::RecordLayout& earlierAddress() {
  static const platform::RecordLayout layout(QStringLiteral("TJoueurReprise"),
                                             {{"ID", 0, FieldKind::Int32},
                                              {"Nom", 15},
                                              {"Prenom", 15},
                                              {"Adres1", 35},
                                              {"Adres2", 35},
                                              {"CP", 5},
                                              {"Ville", 30},
                                              {"Tel", 14},
                                              {"Flag", 1, FieldKind::Filler},
                                              {"Spare", 3, FieldKind::Filler}});
  return layout;
}

std::optional<std::vector<platform::Record>>
readSource(const QString& source, const platform::RecordLayout& layout, platform::FileFailure* failure) {
  QString error;
  auto records = platform::RecordFile(source, layout).readAll(&error);
  if (!records && failure)
    *failure = {platform::fileExists(source) ? EIO : ENOENT, QFileDevice::ReadError, error};
  return records;
}

void copyText(const platform::Record& from, int fromField, platform::Record& to, int toField) {
  to.setTextBytes(toField, from.textBytes(fromField));
}

} // namespace

bool CreaCarteTransfert(const QString& NomFichEc, const QString& source, platform::FileFailure* failure) {
  const auto earlier = readSource(source, earlierCard(), failure);
  if (!earlier) return false;
  namespace t = games::tcarte;
  const platform::RecordLayout& from = earlierCard();
  std::vector<platform::Record> cards;
  cards.reserve(earlier->size());
  for (const platform::Record& record : *earlier) {
    platform::Record card(t::layout());
    for (int field = t::Pos; field <= t::Edit; ++field)
      copyText(record, field, card, field);
    if (cards.empty())
      card.setText(t::DispA, QStringLiteral("AR"));
    else
      copyText(record, from.indexOf(u"DispA"), card, t::DispA);
    copyText(record, from.indexOf(u"DispB"), card, t::DispB);
    copyText(record, from.indexOf(u"DispC"), card, t::DispC);
    cards.push_back(std::move(card));
  }
  return platform::RecordFile(NomFichEc, t::layout()).create(cards, failure);
}

bool CreaBaseUtilsTransfert(const QString& NomFichEc, const QString& source, platform::FileFailure* failure) {
  const auto earlier = readSource(source, earlierAddress(), failure);
  if (!earlier) return false;
  namespace j = sales::tjoueur;
  const platform::RecordLayout& from = earlierAddress();
  const int flag = from.field(from.indexOf(u"Flag")).offset;
  std::vector<platform::Record> players;
  players.reserve(earlier->size());
  for (const platform::Record& record : *earlier) {
    platform::Record player(j::layout());
    player.setInteger(j::ID, record.integer(0));
    for (int field = j::Nom; field <= j::Tel; ++field)
      copyText(record, field, player, field);
    QByteArray bytes = player.bytes();
    bytes[j::layout().field(j::Hidden).offset] = record.bytes().at(flag);
    players.emplace_back(j::layout(), bytes);
  }
  return platform::RecordFile(NomFichEc, j::layout()).create(players, failure);
}

} // namespace takeover
