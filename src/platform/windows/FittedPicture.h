#pragma once

#include <QPixmap>
#include <QWidget>

namespace platform {

// A picture drawn as large as its widget allows, keeping its proportions, centred.
class FittedPicture : public QWidget {
  Q_OBJECT
public:
  explicit FittedPicture(QWidget* parent = nullptr);

  void setPicture(const QPixmap& picture);
  const QPixmap& picture() const { return picture_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QPixmap picture_;
};

} // namespace platform
