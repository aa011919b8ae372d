#include "platform/windows/ListRows.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QListWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

// One step of the walk from the rows to the entries.
struct Step {
  enum Kind { Remove, Insert } kind;
  int row;         // in the list as it was before the first step
  qsizetype entry; // for an insertion
};

std::vector<Step> stepsTo(const QListWidget* list, const QStringList& entries) {
  std::vector<Step> steps;
  int row = 0;
  qsizetype entry = 0;
  while (row < list->count() || entry < entries.size()) {
    const int order = row == list->count()      ? 1
                      : entry == entries.size() ? -1
                                                : list->item(row)->text().compare(entries[entry]);
    if (order == 0) {
      ++row;
      ++entry;
    } else if (order < 0) {
      steps.push_back({Step::Remove, row++, 0});
    } else {
      steps.push_back({Step::Insert, row, entry++});
    }
  }
  return steps;
}

} // namespace

void updateRows(QListWidget* list, const QStringList& entries) {
  const std::vector<Step> steps = stepsTo(list, entries);
  if (steps.size() > static_cast<std::size_t>(std::max<qsizetype>(64, entries.size() / 4))) {
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItems(entries);
    list->setUpdatesEnabled(true);
    return;
  }
  // The steps were found on the rows as they were: each removal before a row shifts it
  // up by one, each insertion down by one.
  int shift = 0;
  for (const Step& step : steps) {
    if (step.kind == Step::Remove) {
      delete list->takeItem(step.row + shift);
      --shift;
    } else {
      list->insertItem(step.row + shift, entries[step.entry]);
      ++shift;
    }
  }
}

void followRows(QAbstractItemView* list, ListFollows what, std::function<void()> handler) {
  QItemSelectionModel* selection = list->selectionModel();
  if (what == ListFollows::Selection) {
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, list,
                     [handler = std::move(handler)] { handler(); });
    return;
  }
  // A click makes its row current before it selects it, and ends in `clicked`; the keys
  // and typing select the row as it becomes current; rows taken out under the current one
  // move it to a neighbour left unselected.
  QObject::connect(selection, &QItemSelectionModel::currentChanged, list,
                   [selection, handler](const QModelIndex& current) {
                     if (current.isValid() && selection->isSelected(current)) handler();
                   });
  QObject::connect(list, &QAbstractItemView::clicked, list, [handler] { handler(); });
}

} // namespace platform
