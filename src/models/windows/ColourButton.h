#pragma once

#include <QColor>
#include <QPushButton>

// A colour selector: a button showing its colour beside its caption; a click offers the
// colour dialog, and a colour chosen there is announced by `colourChanged`.
class ColourButton : public QPushButton {
  Q_OBJECT
public:
  explicit ColourButton(QWidget* parent = nullptr);

  QColor colour() const { return colour_; }
  // Shows `colour` without announcing it.
  void setColour(const QColor& colour);
  // Takes `colour` as if chosen in the dialog.
  void choose(const QColor& colour);

signals:
  void colourChanged(const QColor& colour);

private:
  QColor colour_ = Qt::black;
};
