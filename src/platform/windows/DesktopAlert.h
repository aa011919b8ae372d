#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QScreen;

namespace platform {

// A pop-up at a corner of the screen that grows from its centre, stays a while, shrinks
// away and frees itself. Its one button carries a picture and a text; it, the close box
// and Escape close it at once.
struct DesktopAlertOptions {
  QPixmap picture; // the large picture in the middle
  QPixmap buttonIcon;
  QString text; // on the button
  QColor frameColour = Qt::white;
  QColor captionColour = Qt::white;
  QColor windowColour = Qt::white;
  QColor textColour{0x1b, 0x1b, 0x1b}; // of the button and the close box: set with the grounds, not the theme
  QSize size{512, 512};
  int growSteps = 10;
  int growStepMs = 60;
  int stayMs = 3000;
  int shrinkSteps = 10;
  int shrinkStepMs = 50;
};

class DesktopAlert : public QWidget {
  Q_OBJECT
public:
  enum class Phase { Growing, Staying, Shrinking, Done };

  // Shows a new alert at the bottom right of `screen` (the primary one when none).
  static DesktopAlert* showAlert(const DesktopAlertOptions& options, QScreen* screen = nullptr);

  Phase phase() const { return phase_; }
  QRect finalGeometry() const { return target_; }
  // One step of the sequence: what its timer runs.
  void advance();

protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  DesktopAlert(const DesktopAlertOptions& options, const QRect& target);
  void setStep(int step, int steps);
  void finish();

  DesktopAlertOptions options_;
  QRect target_;
  QTimer timer_;
  Phase phase_ = Phase::Growing;
  int step_ = 0;
};

} // namespace platform
