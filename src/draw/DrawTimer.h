#pragma once

#include <QTimer>

#include <functional>

// A one-shot timer behind an interface, so that the automatic draw runs on the event loop
// in the program and on a clock of their own in tests.
namespace draw {

class DrawTimer {
public:
  virtual ~DrawTimer() = default;
  // Calls `timeout` once after `milliseconds`, replacing any pending call.
  virtual void start(int milliseconds, std::function<void()> timeout) = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
};

class QtDrawTimer : public DrawTimer {
public:
  QtDrawTimer();
  void start(int milliseconds, std::function<void()> timeout) override;
  void stop() override { timer_.stop(); }
  bool isActive() const override { return timer_.isActive(); }

private:
  QTimer timer_;
  std::function<void()> timeout_;
};

} // namespace draw
