#include "draw/windows/PanelLook.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace draw {

QWidget* filled(QWidget* widget, const QColor& colour) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::WindowText, Qt::white);
  widget->setPalette(palette);
  return widget;
}

QLabel* boldLabel(int pointSize) {
  auto* label = new QLabel;
  QFont font = label->font();
  if (pointSize > 0) font.setPointSize(pointSize);
  font.setBold(true);
  label->setFont(font);
  return label;
}

} // namespace draw
