/*
 * Sets a control's caption by its kind, testing group, then label, then button; any other widget
 * is left unchanged.
 */
#include "shell/Captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

void setCaption(QWidget* control, const QString& caption) {
  if (auto* group = qobject_cast<QGroupBox*>(control))
    group->setTitle(caption);
  else if (auto* label = qobject_cast<QLabel*>(control))
    label->setText(caption);
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    button->setText(caption);
}
