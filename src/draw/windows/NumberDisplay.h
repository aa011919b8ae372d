#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QStackedLayout;
namespace draw {
struct Theme;
}
namespace platform {
class AnimatedLabel;
class SevenSegmentDisplay;
} // namespace platform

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
  // The colour theme on the plain digits and the label's text.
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
  QString ballFolder_;
  int number_ = 0;
};
