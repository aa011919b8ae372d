#pragma once

#include "platform/Record.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

class InterfaceTexts;

// The card viewer's content: every card of one game file, read once, in a table that sorts
// by any column as text. Builds without any window.
namespace shell::viewer {

// What one record of the game shows; the game kind and the file name are the game's.
struct CardRow {
  QString number, state, nom, prenom, adres1, adres2, cp, ville, tel;
};

struct GameCards {
  std::vector<CardRow> rows;
  // The part of the file that could not be shown and why; empty when all was read.
  QString problem;
};

// The state label of `EtatCarte`: available, printed, in play; empty for any other state.
QString stateLabel(const QString& etatCarte, bool english);

// Every record after the header of the game file `path`, whose records have `layout` (a
// game-file layout, with the fields Num, EtatCarte, Nom...). A file that cannot be opened
// gives no row, a header that is not one or a cut last record a problem to tell.
GameCards RechercheLwCarte(const QString& path, const platform::RecordLayout& layout,
                           const InterfaceTexts& texts);

class CardTableModel : public QAbstractTableModel {
public:
  enum Column { NbCarte, TypeJeu, Edite, Nom, Prenom, Adr1, Adr2, Cp, Ville, Tel, ColNmFic, ColumnCount };

  explicit CardTableModel(bool english, QObject* parent = nullptr);

  // The cards of one game, of kind `typeTirage` ("Loto" or "Bingo") and file `nomFichier`.
  void setGame(std::vector<CardRow> rows, const QString& typeTirage, const QString& nomFichier);
  void clear();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  // Rows in the order of the column's text; rows of equal text keep their order.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  // Width of each column in the window's design, 0 for the default.
  static int designWidth(int column);

private:
  const QString& cell(const CardRow& row, int column) const;
  bool english_;
  std::vector<CardRow> rows_;
  QString typeTirage_, nomFichier_;
};

} // namespace shell::viewer
