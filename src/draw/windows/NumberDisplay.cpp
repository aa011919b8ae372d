/*
 * Shows one number in three forms, an AnimatedLabel, a two-digit SevenSegmentDisplay and a QLabel
 * holding a ball picture, stacked in a QStackedLayout; setStyle picks which one is current.
 * showNumber feeds all three, so switching styles always shows the same number, while followDigits
 * moves only the digits and the ball. Ball pictures are read from the program folder by number and
 * are rescaled on every resize, along with the label's font. The plain digit colours are
 * remembered so that leaving a decorated style can put them back.
 */
#include "draw/windows/NumberDisplay.h"

#include "draw/TirageDisplay.h"
#include "platform/Paths.h"
#include "platform/windows/AnimatedLabel.h"
#include "platform/windows/SevenSegmentDisplay.h"
#include "shell/Themes.h"

#include <QLabel>
#include <QPixmap>
#include <QStackedLayout>

#include <utility>

NumberDisplay::NumberDisplay(const QString& ballFolder, QWidget* parent)
    : QWidget(parent), ballFolder_(ballFolder) {
  label = new platform::AnimatedLabel;
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  // Its font follows the display's height: a label asking for its font's room would keep the
  // display from ever getting smaller again.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  digits = new platform::SevenSegmentDisplay;
  digits->setDigitCount(2);
  digits->setTransparent(true);
  // The display's own colours are captured before any theme, so Style::Digits has something to
  // restore.
  plainLit_ = digits->litColour();
  plainUnlit_ = digits->unlitColour();
  ball = new QLabel;
  ball->setAlignment(Qt::AlignCenter);
  ball->setMinimumSize(40, 40);
  stack_ = new QStackedLayout(this);
  stack_->addWidget(label);
  stack_->addWidget(digits);
  stack_->addWidget(ball);
  // The label's finished becomes this widget's revealed.
  connect(label, &platform::AnimatedLabel::finished, this, &NumberDisplay::revealed);
  // Starts with no number, "XX" shown without rolling, and the Balls style, which loads the "XXA"
  // picture.
  showNumber(0, QStringLiteral("XX"), false);
  setStyle(Style::Balls);
}

QString NumberDisplay::numberText(int number, int ballCount) {
  if (number <= 0) return QStringLiteral("00");
  const QString digits = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
  // For 47 on 75 balls the letter index is 46 / 15 = 3, which gives "G47".
  return ballCount == 75 ? QString(QLatin1Char("BINGO"[(number - 1) / 15])) + digits : digits;
}

void NumberDisplay::setStyle(Style style, const QString& decoration) {
  style_ = style;
  if (style == Style::Decorated) {
    digits->setTransparent(false);
    digits->setStyleName(decoration);
  } else if (style == Style::Digits) {
    // Plain digits are in the screen's colours again, not a decoration's.
    digits->setTransparent(true);
    digits->setLitColour(plainLit_);
    digits->setUnlitColour(plainUnlit_);
  }
  // Both Digits and Decorated show the seven-segment widget; they differ only in the colouring set
  // above.
  stack_->setCurrentWidget(style == Style::Regular ? static_cast<QWidget*>(label)
                           : style == Style::Balls ? static_cast<QWidget*>(ball)
                                                   : static_cast<QWidget*>(digits));
}

void NumberDisplay::setBallFolder(const QString& folder) {
  ballFolder_ = folder;
  loadBall();
}

void NumberDisplay::setLabelPixelSize(int pixels) {
  QFont font = label->font();
  font.setPixelSize(std::max(8, pixels));
  label->setFont(font);
}

draw::Theme readableOn(draw::Theme theme, const QColor& background) {
  // Turns the pair round when "on" contrasts less with the background than "off" does.
  if (shell::theme::contrast(theme.lit, background) < shell::theme::contrast(theme.unlit, background))
    std::swap(theme.lit, theme.unlit);
  return theme;
}

void NumberDisplay::setTheme(const draw::Theme& theme) {
  // Reads the window colour the display has now, so its palette should be set before the theme.
  const draw::Theme shown = readableOn(theme, palette().color(QPalette::Window));
  // Remembered so that a later setStyle(Style::Digits) restores the theme's colours instead of the
  // built-in ones.
  plainLit_ = shown.lit;
  plainUnlit_ = shown.unlit;
  digits->setTransparent(true);
  digits->setLitColour(shown.lit);
  digits->setUnlitColour(shown.unlit);
  // The label's text takes the lit colour through a style sheet.
  label->setStyleSheet(QStringLiteral("color: %1;").arg(shown.lit.name()));
}

void NumberDisplay::showNumber(int number, const QString& text, bool animate) {
  // Set first, because loadBall reads number_.
  number_ = number;
  digits->setValue(number > 0 ? QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'))
                              : QStringLiteral("00"));
  loadBall();
  if (!animate) {
    // Without animation, any roll in progress stops and the label's shown and decoded texts become
    // the final one at once.
    label->stop();
    label->setText(text);
    label->setDecodedText(text);
    return;
  }
  // With animation, the decoded text is the target that start() rolls towards.
  label->setDecodedText(text);
  label->start();
}

void NumberDisplay::followDigits(const QString& twoDigits) {
  digits->setValue(twoDigits);
  bool isNumber = false;
  const int number = twoDigits.toInt(&isNumber);
  // Text that is not a number, or a number outside 1..90, still reaches the digits but leaves
  // number_ and the ball unchanged.
  if (!isNumber || number < 1 || number > 90) return;
  number_ = number;
  loadBall();
}

// A missing picture shows nothing: the draw goes on without it.
void NumberDisplay::loadBall() {
  // "XXA" is the picture for no number.
  const QString name = number_ > 0 ? QString::number(number_) : QStringLiteral("XXA");
  // The file path is <program folder>/<ballFolder>/<number>.png, read again from disk on every
  // call.
  const QPixmap picture(platform::programFolder() + u'/' + ballFolder_ + u'/' + name +
                        QStringLiteral(".png"));
  // A square as large as the shorter side, at least 16: a 300x200 display gives 200.
  const int side = std::max(16, std::min(width(), height()));
  ball->setPixmap(picture.isNull()
                      ? QPixmap()
                      : picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void NumberDisplay::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The label's font is 55 % of the height: 200 pixels tall gives 110-pixel text, with the 8-pixel
  // floor from setLabelPixelSize.
  setLabelPixelSize(height() * 55 / 100);
  loadBall();
}
