#pragma once

#include <QSplitter>

#include <functional>
#include <optional>

namespace draw {

// The splitter beside a draw screen's board, which keeps the board at the width the organiser
// dragged it to whatever the window does: opened, maximised, restored or resized, the other
// panes take what the window gains or loses (each its smallest width first, the rest by their
// stretch), and the board gives way only where they cannot. The program's own laying out
// never changes that width: only a drag does, and `dragged` is told the new width to keep.
class BoardSplitter : public QSplitter {
  Q_OBJECT
public:
  explicit BoardSplitter(QWidget* parent = nullptr);

  // `board`, one of the panes, keeps `width`; without one, the width `otherwise` answers at each
  // laying out.
  void keepBoard(QWidget* board, std::optional<int> width, std::function<int()> otherwise);
  std::function<void(int)> dragged;

protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void layOut();

  QWidget* board_ = nullptr;
  std::optional<int> width_;
  std::function<int()> otherwise_;
};

} // namespace draw
