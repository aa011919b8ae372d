#pragma once

#include <QSet>
#include <QStringList>
#include <QWidget>

// One bingo card as the game file holds it, under its letters B I N G O: the drawn numbers
// lime, the free centre silver.
class CardView75 : public QWidget {
  Q_OBJECT
public:
  explicit CardView75(QWidget* parent = nullptr);

  // `cardLine` is the card's `LgnCarte`; an empty one clears the view.
  void showCard(const QString& cardLine, const QSet<int>& drawn);
  QString cardNumber() const { return number_; }
  QColor colourOf(int cell) const; // 0-24, column by column

  QSize sizeHint() const override { return {330, 330}; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString number_;
  QStringList cells_;
  QSet<int> drawn_;
};
