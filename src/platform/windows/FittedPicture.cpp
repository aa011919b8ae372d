/*
 * Draws the stored pixmap as large as the widget allows, keeping its aspect ratio and centred;
 * setPicture stores a new one and schedules a repaint.
 */
#include "platform/windows/FittedPicture.h"

#include <QPainter>

namespace platform {

FittedPicture::FittedPicture(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void FittedPicture::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void FittedPicture::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QSizeF size = picture_.size();
  // Example: a 400×200 picture in a 300×300 widget scales to 300×150, centred 75 pixels down.
  size.scale(this->size(), Qt::KeepAspectRatio);
  QRectF target(QPointF(), size);
  target.moveCenter(QRectF(rect()).center());
  painter.drawPixmap(target, picture_, picture_.rect());
}

} // namespace platform
