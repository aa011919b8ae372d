#include "draw/CategoryListModel.h"

namespace draw {

void CategoryListModel::setCards(QStringList cards) {
  if (cards == cards_) return;
  beginResetModel();
  cards_ = std::move(cards);
  endResetModel();
}

int CategoryListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

QVariant CategoryListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= cards_.size()) return {};
  return cards_.at(index.row());
}

} // namespace draw
