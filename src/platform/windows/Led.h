#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A round indicator lamp: green when on, red when off, unless given colours of its own.
class Led : public QWidget {
  Q_OBJECT
public:
  explicit Led(QWidget* parent = nullptr);

  bool isOn() const { return on_; }
  void setOn(bool on);
  void setColours(const QColor& on, const QColor& off);
  QSize sizeHint() const override { return {18, 18}; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  bool on_ = false;
  QColor onColour_{40, 200, 60};
  QColor offColour_{215, 40, 40};
};

} // namespace platform
