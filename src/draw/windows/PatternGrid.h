#pragma once

#include "draw/TMasque.h"

#include <QColor>
#include <QWidget>

// The 25 squares of a bingo card, those of a pattern's figure filled. The pattern editor
// lets a double click turn a square; the draw screen shows its patterns read-only.
class PatternGrid : public QWidget {
  Q_OBJECT
public:
  explicit PatternGrid(QWidget* parent = nullptr);

  draw::tmasque::Squares squares() const { return squares_; }
  void setSquares(draw::tmasque::Squares squares);
  void setEditable(bool editable) { editable_ = editable; }
  void setFigureColour(const QColor& colour);

  // The square under a point of the widget: its bit, or 0 between squares.
  draw::tmasque::Squares squareAt(const QPoint& point) const;
  QRect squareRect(int column, int row) const;

  QSize sizeHint() const override;

signals:
  void changed();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  draw::tmasque::Squares squares_ = 0;
  bool editable_ = true;
  QColor figure_ = Qt::black;
};
