/*
 * Reads a game file's records into rows and serves them to a table view through CardTableModel.
 * RechercheLwCarte reads every record with the given layout and skips the first one as the header.
 * It reports a bad header or a trailing partial record as a problem while still returning the
 * rows. setGame swaps the rows in with a model reset. The game kind and the file name are held
 * once and shown on every row. sort reorders rows_ in place and moves the persistent indexes with
 * them.
 */
#include "shell/CardViewer.h"

#include "platform/RecordFile.h"
#include "platform/TextFormats.h"
#include "shell/InterfaceTexts.h"
#include "texts/ZFrmVisual.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

namespace shell::viewer {

QString stateLabel(const QString& etatCarte, bool english) {
  const InterfaceTexts& texts = InterfaceTexts::inLanguage(english);
  // A code other than D, E or J, an empty one included, gives an empty label.
  if (etatCarte == QLatin1String("D")) return texts.text(texts::CardStateAvailable);
  if (etatCarte == QLatin1String("E")) return texts.text(texts::CardStatePrinted);
  if (etatCarte == QLatin1String("J")) return texts.text(texts::CardStateInPlay);
  return {};
}

GameCards RechercheLwCarte(const QString& path, const platform::RecordLayout& layout,
                           const InterfaceTexts& texts) {
  GameCards cards;
  // A missing file answers no rows and no problem, so the table is simply empty.
  if (!QFileInfo::exists(path)) return cards;
  QString error;
  const std::optional<std::vector<platform::Record>> records =
      platform::RecordFile(path, layout).readAll(&error);
  const QString name = QFileInfo(path).fileName();
  // A file that cannot be read gives only the problem, with the reader's error on its second line.
  if (!records) {
    cards.problem = texts.text(texts::DamagedGameFilePartHidden).arg(name) + u'\n' + error;
    return cards;
  }
  const auto field = [&layout](const char* fieldName) {
    return layout.indexOf(QString::fromLatin1(fieldName));
  };
  const int num = field("Num"), etat = field("EtatCarte"), lgn = field("LgnCarte"), nom = field("Nom"),
            prenom = field("Prenom"), adres1 = field("Adres1"), adres2 = field("Adres2"), cp = field("CP"),
            ville = field("Ville"), tel = field("Tel");
  const bool english = texts.english();
  QStringList problems;
  // The first record counts as a header when its LgnCarte starts with five zeros; when it does
  // not, the rows are still listed.
  if (records->empty() || !records->front().text(lgn).startsWith(QLatin1String("00000")))
    problems << texts.text(texts::FirstRecordNotGameHeader);
  // The remainder is the byte count after the last whole record: a 1000-byte file with 96-byte
  // records leaves 40.
  if (const qint64 rest = QFileInfo(path).size() % layout.size())
    problems << texts.text(texts::TrailingBytesNotWholeCard).arg(rest);
  if (!problems.isEmpty())
    cards.problem = texts.text(texts::DamagedGameFilePartHidden).arg(name) + u'\n' + problems.join(u'\n');
  cards.rows.reserve(records->size());
  // The loop starts at 1, so the first record is never shown, whatever it holds.
  for (std::size_t n = 1; n < records->size(); ++n) {
    const platform::Record& r = (*records)[n];
    // Every column, the number included, is sorted as text.
    cards.rows.push_back({platform::AddLeadingZeros(r.text(num), 5), stateLabel(r.text(etat), english),
                          r.text(nom), r.text(prenom), r.text(adres1), r.text(adres2), r.text(cp),
                          r.text(ville), r.text(tel)});
  }
  return cards;
}

CardTableModel::CardTableModel(bool english, QObject* parent)
    : QAbstractTableModel(parent), english_(english) {}

void CardTableModel::setGame(std::vector<CardRow> rows, const QString& typeTirage,
                             const QString& nomFichier) {
  // A reset tells the views that the rows and both game-wide values have all changed at once.
  beginResetModel();
  rows_ = std::move(rows);
  typeTirage_ = typeTirage;
  nomFichier_ = nomFichier;
  endResetModel();
}

void CardTableModel::clear() { setGame({}, QString(), QString()); }

int CardTableModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent has no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CardTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

// Column TypeJeu and the default case (ColNmFic) answer the game-wide values. The references
// returned stay valid only until the next setGame or sort.
const QString& CardTableModel::cell(const CardRow& row, int column) const {
  switch (column) {
  case NbCarte: return row.number;
  case TypeJeu: return typeTirage_;
  case Edite: return row.state;
  case Nom: return row.nom;
  case Prenom: return row.prenom;
  case Adr1: return row.adres1;
  case Adr2: return row.adres2;
  case Cp: return row.cp;
  case Ville: return row.ville;
  case Tel: return row.tel;
  default: return nomFichier_;
  }
}

QVariant CardTableModel::data(const QModelIndex& index, int role) const {
  // Only the display role has content. No bound check is made, so row() must be below rowCount.
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return cell(rows_[static_cast<std::size_t>(index.row())], index.column());
}

QVariant CardTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
    return {};
  static constexpr TextId titles[] = {
      texts::ViewerCardNumberColumn, texts::ViewerGameTypeColumn,  texts::ViewerStateColumn,
      texts::ViewerPlayerNameColumn, texts::ViewerFirstNameColumn, texts::ViewerAddress1Column,
      texts::ViewerAddress2Column,   texts::ViewerPostcodeColumn,  texts::ViewerCityColumn,
      texts::ViewerPhoneColumn,      texts::ViewerFileNameColumn};
  // The static_assert keeps the titles in step with the Column enum.
  static_assert(std::size(titles) == ColumnCount);
  return InterfaceTexts::inLanguage(english_).text(titles[section]);
}

void CardTableModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= ColumnCount) return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  // place[n] is the old row that moves to position n, and newRow is the inverse used to move the
  // persistent indexes. For keys B, A, C in ascending order, place is 1, 0, 2.
  std::vector<int> place(rows_.size());
  std::iota(place.begin(), place.end(), 0);
  const auto key = [this, column](int n) -> const QString& { return cell(rows_[std::size_t(n)], column); };
  // stable_sort keeps equal texts in their current order. Descending order swaps the operands
  // rather than reversing the result, so ties stay stable.
  std::stable_sort(place.begin(), place.end(), [&](int a, int b) {
    return order == Qt::AscendingOrder ? key(a) < key(b) : key(b) < key(a);
  });
  std::vector<CardRow> sorted;
  sorted.reserve(rows_.size());
  std::vector<int> newRow(rows_.size());
  for (std::size_t n = 0; n < place.size(); ++n) {
    sorted.push_back(std::move(rows_[std::size_t(place[n])]));
    newRow[std::size_t(place[n])] = static_cast<int>(n);
  }
  rows_ = std::move(sorted);
  QModelIndexList after;
  for (const QModelIndex& index : before)
    after << this->index(newRow[std::size_t(index.row())], index.column());
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CardTableModel::designWidth(int column) {
  // Column Edite keeps the default width, 0.
  static constexpr int widths[] = {60, 60, 0, 120, 120, 120, 120, 60, 120, 120, 140};
  return column >= 0 && column < ColumnCount ? widths[column] : 0;
}

} // namespace shell::viewer
