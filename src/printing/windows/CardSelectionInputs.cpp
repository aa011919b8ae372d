/*
 * Filters keystrokes in the three selection fields and turns their contents into one list
 * selection. The constructor installs this object as the event filter of each field. The filter
 * turns Enter into a posted focus move, drops printable characters that `VerNumAccepts` refuses,
 * and applies the selection again on each key release. `VerActSL` records the inputs it read,
 * collects the matching rows through the free function of the same name and selects them in one
 * call. `keepSelection` takes a copy of the selection together with those recorded inputs, so it
 * can put them back later.
 */
#include "printing/windows/CardSelectionInputs.h"

#include "platform/windows/ReaderFields.h"
#include "printing/CardSelection.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <algorithm>

// The QObject parent is the list, so this object is destroyed with the list.
CardSelectionInputs::CardSelectionInputs(QLineEdit* first, QLineEdit* last, QLineEdit* series,
                                         QListWidget* list, std::function<void()> afterEach)
    : QObject(list), first_(first), last_(last), series_(series), list_(list),
      afterEach_(std::move(afterEach)) {
  for (QLineEdit* input : {first_, last_, series_}) {
    input->installEventFilter(this);
    platform::markNumberField(input);
  }
}

namespace {

// The next control after `from` in the tab order that takes the focus from the keyboard.
QWidget* nextFocusable(QWidget* from) {
  // Walks the focus chain once around; stopping when the walk returns to `from` keeps a chain with
  // no other taker from looping forever.
  for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(from->window())) return w;
  return nullptr;
}

} // namespace

bool CardSelectionInputs::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Posted, so the focus moves after the key is handled.
      QTimer::singleShot(0, static_cast<QWidget*>(watched), [w = static_cast<QWidget*>(watched)] {
        if (QWidget* next = nextFocusable(w)) next->setFocus(Qt::TabFocusReason);
      });
      // Consumed, so the field itself never receives Enter.
      return true;
    }
    const QString text = key->text();
    // Only single printable characters are checked, so control keys and arrows reach the field; a
    // refused character is swallowed.
    if (text.size() == 1 && !VerNumAccepts(text[0]) && text[0].isPrint()) return true;
  } else if (event->type() == QEvent::KeyRelease) {
    // Applied on release, when the field already holds the edited text, deletions included.
    VerActSL();
  }
  return QObject::eventFilter(watched, event);
}

std::function<void()> CardSelectionInputs::keepSelection() {
  // The selection and `applied_` are copied now; `this` is captured as a pointer, so the function
  // must not run after this object is destroyed.
  return [this, kept = list_->selectionModel()->selection(), applied = applied_] {
    list_->selectionModel()->select(kept, QItemSelectionModel::ClearAndSelect);
    if (QStringList{first_->text(), last_->text(), series_->text()} != applied) VerActSL();
    if (afterEach_) afterEach_();
  };
}

void CardSelectionInputs::VerActSL() {
  // Recorded before the early return below, so inputs that matched nothing still count as applied
  // for `keepSelection`.
  applied_ = {first_->text(), last_->text(), series_->text()};
  QStringList entries;
  entries.reserve(list_->count());
  for (int i = 0; i < list_->count(); ++i)
    entries << list_->item(i)->text();
  const CardListIndex index(entries);
  std::vector<int> rows;
  // When the free function returns false, the list keeps its old selection and `afterEach_` does
  // not run.
  if (!::VerActSL(first_->text(), last_->text(), series_->text(), index,
                  [&](int row) { rows.push_back(row); }))
    return;
  // One selection of contiguous runs: selecting ten thousand items one by one costs
  // seconds, as each item is checked against every run selected before it.
  std::vector<int> sorted = rows;
  std::sort(sorted.begin(), sorted.end());
  QItemSelection selection;
  QAbstractItemModel* model = list_->model();
  for (std::size_t i = 0; i < sorted.size();) {
    std::size_t j = i;
    // A gap of at most one joins rows into a run, so duplicates (gap 0) merge too; for example
    // rows 7, 3, 4, 5, 9 sort to 3, 4, 5, 7, 9 and give the runs 3–5, 7 and 9.
    while (j + 1 < sorted.size() && sorted[j + 1] - sorted[j] <= 1)
      ++j;
    selection.select(model->index(sorted[i], 0), model->index(sorted[j], 0));
    i = j + 1;
  }
  list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  // Runs once for each row reported, duplicates included, not once for each run.
  if (afterEach_)
    for (std::size_t i = 0; i < rows.size(); ++i)
      afterEach_();
}
