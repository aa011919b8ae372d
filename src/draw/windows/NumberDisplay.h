#pragma once

#include "draw/TirageDisplay.h"

#include <QString>
#include <QWidget>

class QLabel;
class QStackedLayout;
namespace platform {
class AnimatedLabel;
class SevenSegmentDisplay;
} // namespace platform

// A theme's segment colours are made for a light window, its "off" colour close to the
// background: on a dark one the pair would read inverted (the number's segments vanish,
// the others glare), so it is turned round wherever "on" stands out less than "off".
draw::Theme readableOn(draw::Theme theme, const QColor& background);

// The number just drawn in one of its forms: a code-breaking label, seven-segment digits
// (plain in the screen's colours or in a decorated style), or a ball picture.
class NumberDisplay : public QWidget {
  Q_OBJECT
public:
  enum class Style { Regular, Digits, Decorated, Balls };

  // `ballFolder`: "balls400", "balls550" or "balls650" of the program folder.
  explicit NumberDisplay(const QString& ballFolder, QWidget* parent = nullptr);

  platform::AnimatedLabel* label;
  platform::SevenSegmentDisplay* digits;
  QLabel* ball;

  void setStyle(Style style, const QString& decoration = {});
  Style style() const { return style_; }
  void setBallFolder(const QString& folder);
  void setLabelPixelSize(int pixels);
  // The colour theme on the plain digits and the label's text, readable on this display's
  // background.
  void setTheme(const draw::Theme& theme);

  // Shows `number` (0: none) with its text ("G47", "47"); the label rolls its characters
  // when `animate`, and says revealed() when it has settled (at once otherwise).
  void showNumber(int number, const QString& text, bool animate);
  // The digits and the ball alone take `twoDigits` (the label keeps rolling); a text that
  // names no ball leaves the ball as it is.
  void followDigits(const QString& twoDigits);

  // "G47" for 47 on 75 balls, "47" on 90; "00" for none.
  static QString numberText(int number, int ballCount);

signals:
  void revealed();

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void loadBall();
  QStackedLayout* stack_;
  Style style_ = Style::Balls;
  QColor plainLit_, plainUnlit_; // the plain digits' colours: the theme's, or as built
  QString ballFolder_;
  int number_ = 0;
};
