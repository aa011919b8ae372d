#pragma once

#include "platform/WavePlayer.h"

#include <QList>
#include <QString>

#include <functional>

// Stands in for the wave player: records every sound started and every stop, plays
// nothing, and ends a sound played once when the test says so (or at once when
// `endAtOnce` is set). Installs itself for its lifetime.
class RecordingWavePlayer : public platform::WavePlayer {
public:
  struct Played {
    QString path;
    platform::Repeat repeat;
  };

  RecordingWavePlayer() { platform::setWavePlayer(this); }
  ~RecordingWavePlayer() override { platform::setWavePlayer(nullptr); }

  void play(const QString& path, platform::Repeat repeat, std::function<void()> ended) override {
    played.append({path, repeat});
    pending_ = {};
    if (repeat == platform::Repeat::Loop) return;
    if (endAtOnce) {
      if (ended) ended();
    } else {
      pending_ = std::move(ended);
    }
  }
  void stop() override {
    ++stops;
    pending_ = {};
  }

  // Ends the sound being played once; false when none is.
  bool endCurrent() {
    auto ended = std::move(pending_);
    pending_ = {};
    if (!ended) return false;
    ended();
    return true;
  }

  bool endAtOnce = false;
  QList<Played> played;
  int stops = 0;

private:
  std::function<void()> pending_;
};
