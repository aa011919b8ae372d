#pragma once

#include <QWidget>

namespace platform {

// A round indicator lamp: green when on, red when off.
class Led : public QWidget {
  Q_OBJECT
public:
  explicit Led(QWidget* parent = nullptr);

  bool isOn() const { return on_; }
  void setOn(bool on);
  QSize sizeHint() const override { return {18, 18}; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  bool on_ = false;
};

} // namespace platform
