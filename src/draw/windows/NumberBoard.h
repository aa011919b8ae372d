#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <bitset>

class QLabel;

// The board of every number of a game, the drawn ones lit and the last one marked: 5 rows
// B, I, N, G, O of 15 numbers after their letter for 75 balls, 9 rows of 10 for 90 balls.
class NumberBoard : public QWidget {
  Q_OBJECT
public:
  // Painted: the board draws rounded cells that fill it. Panels: each number is a raised
  // panel of its own, placed by `placePanels` (the 90-ball desk's full-screen board).
  enum class Look { Painted, Panels };
  explicit NumberBoard(int ballCount, Look look = Look::Painted, QWidget* parent = nullptr);

  void setDrawn(const QList<int>& drawn, int current);
  bool isDrawn(int number) const { return number >= 1 && number <= ballCount_ && drawn_[number]; }

  struct Colours {
    QColor notDrawn = Qt::white;
    QColor drawn = QColor(0, 255, 0);
    QColor current = QColor(255, 255, 0);
    QColor letter = QColor(220, 220, 220);
    QColor background = Qt::transparent;
    QColor notDrawnText = Qt::black;
  };
  void setColours(const Colours& colours);
  // The numbers' text in points; 0 (the default) fits it to the cells.
  void setTextPointSize(int points);
  int textPointSize() const { return textPoints_; }
  QColor colourOf(int number) const; // the fill of a number's cell
  // The Panels look's cells, number 1 first.
  const QList<QLabel*>& panels() const { return panels_; }
  // Places the panels in the board's rows, `cell` large with `gap` around and between them.
  void placePanels(QSize cell, int gap, const QFont& font);
  QRect cellRect(int number) const;
  int numberAt(const QPoint& point) const; // 0 when no number is there

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return {240, 90}; }

signals:
  void numberClicked(int number);
  void numberDoubleClicked(int number);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  int rows() const { return ballCount_ == 75 ? 5 : 9; }
  int columns() const { return ballCount_ == 75 ? 16 : 10; }
  QPoint gridPosition(int number) const; // its column and row
  QRect cell(int row, int column) const;
  void colourPanels();

  int ballCount_;
  Look look_;
  QList<QLabel*> panels_;
  std::bitset<91> drawn_;
  int current_ = 0;
  Colours colours_;
  int textPoints_ = 0;
};
