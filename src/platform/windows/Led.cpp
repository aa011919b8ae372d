/*
 * Paints a fixed-size round lamp in its on or off colour; setOn repaints only when the state
 * changes, and setColours always repaints.
 */
#include "platform/windows/Led.h"

#include <QPainter>
#include <QRadialGradient>

namespace platform {

Led::Led(QWidget* parent) : QWidget(parent) { setFixedSize(sizeHint()); }

void Led::setOn(bool on) {
  if (on_ == on) return;
  on_ = on;
  update();
}

void Led::setColours(const QColor& on, const QColor& off) {
  onColour_ = on;
  offColour_ = off;
  update();
}

void Led::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor colour = on_ ? onColour_ : offColour_;
  // Inset by 1.5 so the one-pixel outline, centred on the ellipse's edge, stays inside the widget:
  // 18×18 gives a 15×15 ellipse.
  const QRectF lamp = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  // A highlight up and to the left gives the lamp its glass look.
  QRadialGradient glass(lamp.center() - QPointF(lamp.width() / 5, lamp.height() / 5), lamp.width() * 0.7);
  glass.setColorAt(0, colour.lighter(170));
  glass.setColorAt(1, colour.darker(120));
  painter.setPen(QPen(colour.darker(200), 1));
  painter.setBrush(glass);
  painter.drawEllipse(lamp);
}

} // namespace platform
