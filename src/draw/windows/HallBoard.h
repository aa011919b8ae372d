#pragma once

#include <QList>
#include <QWidget>

class NumberBoard;
class NumberDisplay;
class QLabel;
class QSplitter;
class QTimer;

// The board page shown to the hall: a banner, the board of every number with the drawn
// ones lit, the numbers in the order drawn (latest first) along it, and the number just
// drawn in large beside it.
class HallBoard : public QWidget {
  Q_OBJECT
public:
  // Hall: on black, the banner over the board, the number on the left (75 balls: under the
  // board). Desk, the 90-ball desk's full-screen board: raised panels on dark blue fitted to
  // their panel, the order line over them and the banner under them, the number panel (the
  // screen fills it) on the right once shown.
  enum class Look { Hall, Desk };
  explicit HallBoard(int ballCount, Look look = Look::Hall, QWidget* parent = nullptr);

  QLabel* PnlTextePE;   // the banner
  QWidget* PnlCont;     // the board and the order line
  NumberBoard* PnlGlob; // the board
  QLabel* LblNumTirePE; // the numbers in the order drawn, latest first
  QWidget* PnlGaucheNb;
  NumberDisplay* numberPanel = nullptr; // Hall: JvBehaviorLabelGhx, DigitsGCH, sImage2
  QSplitter* splitter;
  QTimer* Timer1 = nullptr; // Desk: fits the board once its panel's resizes have stopped

  // The banner's text: every screen that shows a hall board sets it here.
  void setBanner(const QString& text);
  // Lights the board and writes the order line.
  void setDrawn(const QList<int>& order, int current);
  // Desk: the board as large as its panel holds, wider with the number panel beside it.
  void PnlContResizeB();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildHall(int ballCount);
  void buildDesk(int ballCount);
};
