#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <bitset>

// The board of every number of a game, the drawn ones lit and the last one marked: 5 rows
// B, I, N, G, O of 15 numbers after their letter for 75 balls, 9 rows of 10 for 90 balls.
class NumberBoard : public QWidget {
  Q_OBJECT
public:
  explicit NumberBoard(int ballCount, QWidget* parent = nullptr);

  void setDrawn(const QList<int>& drawn, int current);
  bool isDrawn(int number) const { return number >= 1 && number <= ballCount_ && drawn_[number]; }

  struct Colours {
    QColor notDrawn = Qt::white;
    QColor drawn = QColor(0, 255, 0);
    QColor current = QColor(255, 255, 0);
    QColor letter = QColor(220, 220, 220);
    QColor background = Qt::transparent;
  };
  void setColours(const Colours& colours);
  // The numbers' text in points; 0 (the default) fits it to the cells.
  void setTextPointSize(int points);
  int textPointSize() const { return textPoints_; }
  QColor colourOf(int number) const; // the fill of a number's cell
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

private:
  int rows() const { return ballCount_ == 75 ? 5 : 9; }
  int columns() const { return ballCount_ == 75 ? 16 : 10; }
  QRect cell(int row, int column) const;

  int ballCount_;
  std::bitset<91> drawn_;
  int current_ = 0;
  Colours colours_;
  int textPoints_ = 0;
};
