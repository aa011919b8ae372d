#pragma once

#include <QLabel>
#include <QTimer>

namespace platform {

// A label that breaks a code: it rolls random characters and settles them one by one,
// left to right, into its decoded text, then says it has finished.
class AnimatedLabel : public QLabel {
  Q_OBJECT
public:
  // How many steps each character rolls before it settles.
  static constexpr int kStepsPerCharacter = 12;

  explicit AnimatedLabel(QWidget* parent = nullptr);

  void setDecodedText(const QString& text) { decoded_ = text; }
  void setInterval(int milliseconds) { timer_.setInterval(milliseconds); }
  int interval() const { return timer_.interval(); }

  // Starts rolling from the first character; a running animation starts again.
  void start();
  // Stops where it is, without finishing.
  void stop() { timer_.stop(); }
  bool isRunning() const { return timer_.isActive(); }
  // One step of the animation: what the timer runs.
  void advance();

signals:
  void finished();

private:
  QString decoded_;
  QTimer timer_;
  int steps_ = 0;
};

} // namespace platform
