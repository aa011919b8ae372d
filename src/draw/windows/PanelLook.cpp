/*
 * Stateless helpers the draw screens apply to their widgets and layouts: a coloured panel, bold
 * labels, a label fixed to the width of its widest text, a button narrowed to its caption, and a
 * box layout row split in two.
 */
#include "draw/windows/PanelLook.h"

#include <QBoxLayout>
#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace draw {

QWidget* filled(QWidget* widget, const QColor& colour) {
  // A plain QWidget paints its Window colour only with auto-fill on.
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::WindowText, Qt::white);
  widget->setPalette(palette);
  return widget;
}

// The label has no parent: the caller places it in a layout or gives it one.
QLabel* boldLabel(int pointSize) {
  auto* label = new QLabel;
  QFont font = label->font();
  if (pointSize > 0) font.setPointSize(pointSize);
  font.setBold(true);
  label->setFont(font);
  return label;
}

void holdWidestOf(QLabel& label, const QStringList& texts) {
  // Measured in the label's current font, so the font must be set before this call.
  const QFontMetrics metrics(label.font());
  int widest = 0;
  for (const QString& text : texts)
    widest = std::max(widest, metrics.horizontalAdvance(text));
  const QMargins margins = label.contentsMargins();
  // Example: a widest text of 60 with no margin and contents margins of 2 and 2 gives a fixed
  // width of 64.
  label.setFixedWidth(widest + 2 * label.margin() + margins.left() + margins.right());
  QSizePolicy policy = label.sizePolicy();
  // Without this, a hidden label would give its room back and the neighbours would shift.
  policy.setRetainSizeWhenHidden(true);
  label.setSizePolicy(policy);
}

void fitToCaption(QPushButton& button) {
  const QStyle* style = button.style();
  const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                           style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
  // Only the minimum width changes, measured on the current caption, so the caption must be set
  // first.
  button.setMinimumWidth(button.fontMetrics().horizontalAdvance(button.text()) + margins);
}

void breakRow(QBoxLayout& rows, QBoxLayout& row, int at) {
  auto* next = new QBoxLayout(row.direction());
  // Items at `at` are taken until `at` items remain, keeping their order: with 8 items and `at` 5,
  // items 5, 6 and 7 move.
  while (row.count() > at) {
    // The stretch is read before takeAt shifts the later items down.
    const int stretch = row.stretch(at);
    next->addItem(row.takeAt(at));
    next->setStretch(next->count() - 1, stretch);
  }
  // `row` must be a direct child of `rows`, otherwise indexOf gives -1 and the new row goes first.
  rows.insertLayout(rows.indexOf(&row) + 1, next);
}

} // namespace draw
