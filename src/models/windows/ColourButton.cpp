/*
 * Shows a colour as a 28 by 16 swatch beside the caption. A click opens the colour dialog titled
 * with that caption, and only a confirmed colour is taken and announced.
 */
#include "models/windows/ColourButton.h"

#include <QColorDialog>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent) {
  setIconSize(QSize(28, 16));
  setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
  setColour(colour_);
  connect(this, &QPushButton::clicked, this, [this] {
    const QColor chosen = QColorDialog::getColor(colour_, this, text());
    if (chosen.isValid()) choose(chosen);
  });
}

void ColourButton::setColour(const QColor& colour) {
  colour_ = colour;
  QPixmap swatch(iconSize());
  swatch.fill(colour);
  QPainter painter(&swatch);
  painter.setPen(Qt::darkGray);
  // Shrunk by one pixel so the outline's right and bottom edges fall inside the swatch.
  painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  setIcon(QIcon(swatch));
}

void ColourButton::choose(const QColor& colour) {
  setColour(colour);
  emit colourChanged(colour);
}
