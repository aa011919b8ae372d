#pragma once

class QString;
class QWidget;

// Puts a caption on a control whatever its kind: a group's title, a label's text or a
// button's text.
void setCaption(QWidget* control, const QString& caption);
