#pragma once

#include <QString>

#include <functional>

// Wave playback on one channel, as the draw screens use it: a counter sound that loops
// while a number rolls, then spoken numbers one after the other. Starting a sound
// replaces the one playing. Nothing here waits: the end of a sound is a call-back.
namespace platform {

enum class Repeat { Once, Loop };

class WavePlayer {
public:
  virtual ~WavePlayer() = default;
  // Starts `path`. `ended` runs when a sound played once has ended by itself, or at once
  // when the file cannot be played (no device, missing or damaged file: silence, not an
  // error); a stop or a new sound drops it.
  virtual void play(const QString& path, Repeat repeat, std::function<void()> ended = {}) = 0;
  virtual void stop() = 0;
};

// The player in force: a test's double when one is installed, else the desktop's (installed
// by the application object), else one that plays nothing and ends every sound at once.
WavePlayer& wavePlayer();
void setWavePlayer(WavePlayer* replacement);
void setDefaultWavePlayer(WavePlayer* desktop);

} // namespace platform
