#include "platform/WavePlayer.h"

namespace platform {

namespace {

class SilentPlayer : public WavePlayer {
public:
  void play(const QString&, Repeat repeat, std::function<void()> ended) override {
    if (repeat == Repeat::Once && ended) ended();
  }
  void stop() override {}
};

WavePlayer* installedWavePlayer = nullptr;
WavePlayer* desktop = nullptr;

} // namespace

WavePlayer& wavePlayer() {
  static SilentPlayer silent;
  if (installedWavePlayer) return *installedWavePlayer;
  if (desktop) return *desktop;
  return silent;
}

void setWavePlayer(WavePlayer* replacement) { installedWavePlayer = replacement; }

void setDefaultWavePlayer(WavePlayer* player) { desktop = player; }

} // namespace platform
