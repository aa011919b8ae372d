#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace games::windows {

// The card list shows the lines the window keeps for the organiser, without copying them.
class CardListModel : public QAbstractListModel {
public:
  explicit CardListModel(const QStringList& lines, QObject* parent)
      : QAbstractListModel(parent), lines_(lines) {}
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(lines_.size()); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || index.row() >= lines_.size()) return {};
    return lines_[index.row()];
  }
  void reload() {
    beginResetModel();
    endResetModel();
  }

private:
  const QStringList& lines_;
};

} // namespace games::windows
