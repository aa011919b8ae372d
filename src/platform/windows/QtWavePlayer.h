#pragma once

#include "platform/WavePlayer.h"

#include <QObject>
#include <QTimer>

class QSoundEffect;

namespace platform {

// The desktop's wave player on Qt Multimedia. The end of a sound is timed from the file's
// header rather than from the device, so a machine without sound keeps the same pace.
class QtWavePlayer : public QObject, public WavePlayer {
  Q_OBJECT
public:
  explicit QtWavePlayer(QObject* parent = nullptr);
  ~QtWavePlayer() override;

  void play(const QString& path, Repeat repeat, std::function<void()> ended = {}) override;
  void stop() override;

private:
  QSoundEffect* effect_ = nullptr; // made at the first sound: no device is opened before
  QTimer end_;
  std::function<void()> ended_;
};

} // namespace platform
