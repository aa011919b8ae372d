#pragma once

#include <QFrame>
#include <QList>

class QLabel;

// A 90-ball card drawn as its 27 cells in a black frame: empty cells silver, numbers on
// white, drawn numbers lit. The draw screen holds one beside its board; the full-screen
// card is one that fills a window.
class CartePanel : public QFrame {
  Q_OBJECT
public:
  // `frameShare` is the part of the panel's height the card's frame takes (9/10 on the
  // draw screen, 3/4 in the full-screen card).
  explicit CartePanel(double frameShare, QWidget* parent = nullptr);

  // A card view text ("00012J00012,05,00,..."); `drawn` in two digits.
  void showCard(const QString& viewText, const QStringList& drawn, bool darkTheme);
  void showEmpty();
  QColor cellColour(int index) const; // cell 1 to 27

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void PnlFondComResize();
  double frameShare_;
  QFrame* PnlFondNoirCRT;
  QList<QLabel*> cells_; // Don01 to Don27, in card-line order
  QList<QColor> colours_;
};
