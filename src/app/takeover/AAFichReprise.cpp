#include "app/takeover/AAFichReprise.h"

#include "games/AddressFields.h"
#include "games/HolderFields.h"
#include "games/TCarte.h"
#include "platform/AtomicFile.h"
#include "platform/RecordFile.h"
#include "platform/WholeFile.h"
#include "sales/TJoueur.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <vector>

namespace takeover {

namespace {

using platform::FieldKind;

// The earlier card: the fields of `TCarte` up to `DispA` at the same places (a part of both
// files' format, which never changes), then two texts among bytes that carry nothing. Its fields
// are copied by name.
const platform::RecordLayout& earlierCard() {
  static const platform::RecordLayout layout(QStringLiteral("TCarteReprise"), [] {
    std::vector<platform::FieldSpec> fields = games::tcarte::fieldsThrough(games::tcarte::DispA);
    fields.insert(fields.end(), {{"Gap1", 10, FieldKind::Filler},
                                 {"DispB", 5},
                                 {"Gap2", 15, FieldKind::Filler},
                                 {"DispC", 5},
                                 {"Gap3", 5, FieldKind::Filler}});
    return fields;
  }());
  return layout;
}

// The earlier address: the seven texts of a person (the holder's fields the earlier products kept,
// `HolderField::earlier`), the flag, three spare bytes; written out here for the same reason as the
// earlier card.
const platform::RecordLayout& earlierAddress() {
  static const platform::RecordLayout layout(
      QStringLiteral("TJoueurReprise"),
      games::withAddressFields({{"ID", 0, FieldKind::Int32}},
                               {{"Flag", 1, FieldKind::Filler}, {"Spare", 3, FieldKind::Filler}}));
  return layout;
}

// The source's records, or why there are none to convert: bounded in memory whatever
// the file's size.
Converted readSource(const QString& source, const platform::RecordLayout& layout, QByteArray* bytes,
                     platform::FileFailure* failure) {
  QFile file(source);
  if (!platform::openForReading(file, failure)) return Converted::Failed;
  const qint64 limit = MaxRecords * layout.size();
  errno = 0;
  *bytes = file.read(limit + 1);
  if (file.error() != QFileDevice::NoError) {
    if (failure) *failure = platform::failureOf(file, errno);
    return Converted::Failed;
  }
  if (bytes->size() > limit) return Converted::Foreign;
  if (bytes->size() < layout.size()) return Converted::NoWholeRecord;
  return Converted::Written;
}

// Whether `bytes`, read as records of `recordSize`, begin with a game header (a number
// that reads 0) and, when there is a second record, a card (a number, a line that begins with five
// digits). Both layouts keep these fields at the same places.
bool startsLikeGame(const QByteArray& bytes, qsizetype recordSize) {
  namespace t = games::tcarte;
  const platform::RecordLayout& layout = t::layout();
  const auto text = [&bytes, &layout](qsizetype record, int field) {
    const qsizetype at = record + layout.field(field).offset;
    const int length = static_cast<quint8>(bytes.at(at));
    return length <= layout.field(field).capacity ? bytes.mid(at + 1, length) : QByteArray("?");
  };
  const auto digits = [](const QByteArray& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (bytes.size() < recordSize || !digits(text(0, t::Num)) || text(0, t::Num).toInt() != 0) return false;
  if (bytes.size() < 2 * recordSize) return true;
  return digits(text(recordSize, t::Num)) && digits(text(recordSize, t::LgnCarte).left(5)) &&
         text(recordSize, t::LgnCarte).size() >= 5;
}

// Where the earlier address keeps a holder field; -1 for a field added since, which starts empty.
int earlierHolderField(const games::HolderField& holderField) {
  if (!holderField.earlier) return -1;
  const int field = earlierAddress().indexOf(QString::fromLatin1(holderField.earlier));
  Q_ASSERT_X(field >= 0, "games::holderFields", "a field the earlier address lacks has no earlier name");
  return field;
}

void copyText(const platform::Record& from, int fromField, platform::Record& to, int toField) {
  to.setTextBytes(toField, from.textBytes(fromField));
}

// Writes `target` with the records of `to` that `convert` makes of the records of `from` in
// `bytes`, one for one (`first` for the first of them).
Converted writeConverted(const QString& target, const platform::RecordLayout& to, const QByteArray& bytes,
                         const platform::RecordLayout& from,
                         const std::function<platform::Record(const platform::Record&, bool first)>& convert,
                         platform::FileFailure* failure) {
  std::vector<platform::Record> converted;
  for (const platform::Record& record : platform::recordsOf(bytes, from))
    converted.push_back(convert(record, converted.empty()));
  return platform::RecordFile(target, to).create(converted, failure) ? Converted::Written : Converted::Failed;
}

} // namespace

Converted CreaCarteTransfert(const QString& NomFichEc, const QString& source,
                             platform::FileFailure* failure) {
  namespace t = games::tcarte;
  const platform::RecordLayout& from = earlierCard();
  QByteArray bytes;
  if (const Converted read = readSource(source, from, &bytes, failure); read != Converted::Written)
    return read;
  // A game of this program's own records, found among the earlier ones.
  if (bytes.size() % t::layout().size() == 0 && startsLikeGame(bytes, t::layout().size()))
    return platform::replaceFile(NomFichEc, QByteArrayView(bytes), failure) ? Converted::Written
                                                                            : Converted::Failed;
  if (!startsLikeGame(bytes, from.size())) return Converted::Foreign;
  const auto convert = [&from](const platform::Record& record, bool first) {
    platform::Record card(t::layout());
    for (int field = t::Pos; field <= t::Edit; ++field)
      copyText(record, from.indexOf(t::layout().field(field).name), card, field);
    if (first)
      card.setText(t::DispA, QStringLiteral("AR"));
    else
      copyText(record, from.indexOf(u"DispA"), card, t::DispA);
    copyText(record, from.indexOf(u"DispB"), card, t::DispB);
    copyText(record, from.indexOf(u"DispC"), card, t::DispC);
    return card;
  };
  return writeConverted(NomFichEc, t::layout(), bytes, from, convert, failure);
}

Converted CreaBaseUtilsTransfert(const QString& NomFichEc, const QString& source,
                                 platform::FileFailure* failure) {
  namespace j = sales::tjoueur;
  const platform::RecordLayout& from = earlierAddress();
  QByteArray bytes;
  if (const Converted read = readSource(source, from, &bytes, failure); read != Converted::Written)
    return read;
  const int flag = from.field(from.indexOf(u"Flag")).offset;
  const auto convert = [flag](const platform::Record& record, bool) {
    platform::Record player(j::layout());
    player.setInteger(j::ID, record.integer(0));
    for (std::size_t row = 0; row < games::holderFields.size(); ++row)
      if (const int field = earlierHolderField(games::holderFields[row]); field >= 0)
        copyText(record, field, player, j::holderField(row));
    QByteArray playerBytes = player.bytes();
    playerBytes[j::layout().field(j::Hidden).offset] = record.bytes().at(flag);
    return platform::Record(j::layout(), playerBytes);
  };
  return writeConverted(NomFichEc, j::layout(), bytes, from, convert, failure);
}

} // namespace takeover
