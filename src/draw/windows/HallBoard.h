#pragma once

#include <QList>
#include <QWidget>

class NumberBoard;
class NumberDisplay;
class QLabel;
class QSplitter;

// The board page shown to the hall: a banner, the board of every number with the drawn
// ones lit, the numbers in the order drawn (latest first) along its bottom, and the number
// just drawn in large beside it (75 balls: under it).
class HallBoard : public QWidget {
  Q_OBJECT
public:
  explicit HallBoard(int ballCount, QWidget* parent = nullptr);

  QLabel* PnlTextePE;   // the banner
  NumberBoard* PnlGlob; // the board
  QLabel* LblNumTirePE; // the numbers in the order drawn, latest first
  QWidget* PnlGaucheNb;
  NumberDisplay* numberPanel; // JvBehaviorLabelGhx, DigitsGCH, sImage2
  QSplitter* splitter;

  // The banner's text: every screen that shows a hall board sets it here.
  void setBanner(const QString& text);
  // Lights the board and writes the order line.
  void setDrawn(const QList<int>& order, int current);
};
