#include "draw/windows/BoardSplitter.h"

#include <QEvent>

#include <algorithm>
#include <numeric>

// The smallest size a layout or a splitter gives a widget (Qt's own rule, which QSplitter uses).
Q_WIDGETS_EXPORT QSize qSmartMinSize(const QWidget* w);

namespace draw {

BoardSplitter::BoardSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
  setChildrenCollapsible(false);
  connect(this, &QSplitter::splitterMoved, this, [this] {
    if (!board_) return;
    width_ = board_->width();
    if (dragged) dragged(*width_);
  });
}

void BoardSplitter::keepBoard(QWidget* board, std::optional<int> width, std::function<int()> otherwise) {
  board_ = board;
  width_ = width;
  otherwise_ = std::move(otherwise);
  layOut();
}

bool BoardSplitter::event(QEvent* event) {
  const bool done = QSplitter::event(event);
  // The splitter spreads its panes again as one of them shows, hides or changes its smallest size.
  if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) layOut();
  return done;
}

void BoardSplitter::resizeEvent(QResizeEvent* event) {
  QSplitter::resizeEvent(event);
  layOut();
}

void BoardSplitter::layOut() {
  const int boardIndex = board_ ? indexOf(board_) : -1;
  QList<int> sizes = this->sizes();
  const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
  if (boardIndex < 0 || total <= 0) return; // not laid out yet
  QList<int> others; // the panes shown beside the board, each at its smallest width to start with
  int othersSmallest = 0, stretchSum = 0;
  for (int i = 0; i < count(); ++i)
    if (i != boardIndex && !widget(i)->isHidden()) {
      others.append(i);
      sizes[i] = qSmartMinSize(widget(i)).width();
      othersSmallest += sizes[i];
      stretchSum += widget(i)->sizePolicy().horizontalStretch();
    }
  const int wanted = width_ ? *width_ : otherwise_ ? otherwise_() : board_->width();
  sizes[boardIndex] = std::max(std::min(wanted, total - othersSmallest), qSmartMinSize(board_).width());
  // What the board leaves beyond their smallest widths goes by their stretch (evenly when none
  // has any), the last one taking what the division leaves.
  const int spread = std::max(0, total - sizes[boardIndex] - othersSmallest);
  int rest = spread;
  for (int i : others) {
    const int stretch = widget(i)->sizePolicy().horizontalStretch();
    const int share = i == others.last() ? rest
                      : stretchSum > 0   ? spread * stretch / stretchSum
                                         : spread / static_cast<int>(others.size());
    sizes[i] += share;
    rest -= share;
  }
  if (sizes != this->sizes()) setSizes(sizes);
}

} // namespace draw
