#pragma once

#include <QAbstractListModel>
#include <QStringList>

// A winner list of the draw screen: the card numbers of one category, fetched by the view
// as it shows its rows, so a list of thousands of cards costs nothing until seen.
namespace draw {

class CategoryListModel : public QAbstractListModel {
  Q_OBJECT
public:
  using QAbstractListModel::QAbstractListModel;

  void setCards(QStringList cards);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

private:
  QStringList cards_;
};

} // namespace draw
