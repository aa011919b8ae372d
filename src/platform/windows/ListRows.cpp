#include "platform/windows/ListRows.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QPointer>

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

// Whether rows are being taken out of `view`, which then moves its current row itself.
struct RowsLeavingView : QAbstractItemView {
  static bool collapsing(const QAbstractItemView* view) {
    return (view->*(&RowsLeavingView::state))() == CollapsingState;
  }
};

// The view's own handling of an event of its viewport, which the viewport's filters precede.
struct ViewportEvents : QAbstractItemView {
  static bool handle(QAbstractItemView* view, QEvent* event) {
    return (view->*(&ViewportEvents::viewportEvent))(event);
  }
};

// Runs its handler when the list's current row changes, unless rows taken out under it moved
// it, and on a click on the row that was current before the click. A click makes its row current
// before it selects it, and one on a row already among several selected selects as the button is
// let go: a row that a click makes current is shown once the view has handled the click's
// release, so that the handler sees the row chosen (or what Ctrl or Shift did there).
class CurrentRowFollower : public QObject {
public:
  CurrentRowFollower(QAbstractItemView* list, std::function<void()> handler)
      : QObject(list), list_(list), handler_(std::move(handler)) {
    list->viewport()->installEventFilter(this);
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) {
              if (!now.isValid() || RowsLeavingView::collapsing(list_)) return;
              if (clicking_)
                rowChangedByClick_ = true;
              else
                handler_();
            });
    connect(list, &QAbstractItemView::clicked, this, [this](const QModelIndex& row) {
      if (row == currentAtPress_) handler_();
    });
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
    case QEvent::MouseButtonPress: currentAtPress_ = list_->currentIndex(); [[fallthrough]];
    case QEvent::MouseButtonDblClick: clicking_ = true; return false;
    case QEvent::MouseButtonRelease: {
      const QPointer<QObject> alive(this); // a click's handler may close the list's window
      ViewportEvents::handle(list_, event);
      if (!alive) return true;
      clicking_ = false;
      if (std::exchange(rowChangedByClick_, false)) handler_();
      return true;
    }
    default: return false;
    }
  }

private:
  QAbstractItemView* list_;
  std::function<void()> handler_;
  QPersistentModelIndex currentAtPress_;
  bool clicking_ = false;
  bool rowChangedByClick_ = false;
};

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
  if (what == ListFollows::Selection) {
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                     [handler = std::move(handler)] { handler(); });
    return;
  }
  new CurrentRowFollower(list, std::move(handler));
}

} // namespace platform
