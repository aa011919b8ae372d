// Writes the draw's own sounds: the counter sounds that loop while a number rolls (English
// ones in "SonsEng/", French ones in "Sons/") and the full-card chime "Sons/Pup.wav".
//   make_draw_sounds <program folder>
#include "platform/WaveFile.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <random>

namespace {

constexpr int kRate = 22050;
using Samples = std::vector<std::int16_t>;

// `seconds` of sound whose value at time t (seconds) is `wave(t)`, from -1 to 1.
Samples render(double seconds, const std::function<double(double)>& wave) {
  Samples samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] =
        static_cast<std::int16_t>(std::lround(std::clamp(wave(double(i) / kRate), -1.0, 1.0) * 30000));
  return samples;
}

double tone(double t, double hertz) { return std::sin(2 * std::numbers::pi * hertz * t); }

// A short knock every `period` seconds: what a rolling counter sounds like. The length is
// a whole number of periods, so the loop has no seam.
Samples ticks(double period, double hertz, int count) {
  return render(period * count, [=](double t) {
    const double since = std::fmod(t, period);
    return 0.8 * std::exp(-since * 180) * tone(since, hertz);
  });
}

Samples drumRoll() {
  std::mt19937 noise(7);
  std::uniform_real_distribution<double> white(-1, 1);
  double low = 0; // a one-pole low-pass turns the noise into a snare's rumble
  return render(1.2, [&](double t) {
    const double since = std::fmod(t, 0.04);
    low += 0.25 * (white(noise) - low);
    return 1.6 * low * (0.35 + 0.65 * std::exp(-since * 60));
  });
}

Samples tickTock() {
  return render(1.0, [](double t) {
    const double since = std::fmod(t, 0.5);
    const double second = std::fmod(t, 0.25);
    const double hertz = since < 0.25 ? 1800 : 1200;
    return 0.8 * std::exp(-second * 220) * tone(second, hertz);
  });
}

// Four rising bell notes and a held chord: a card is full.
Samples chime() {
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  return render(1.6, [&](double t) {
    double value = 0;
    for (int i = 0; i < 4; ++i) {
      const double start = i * 0.14;
      if (t < start) break;
      const double since = t - start;
      value += 0.3 * std::exp(-since * (i == 3 ? 2.5 : 6)) *
               (tone(since, notes[i]) + 0.3 * tone(since, notes[i] * 2));
    }
    return value;
  });
}

bool write(const QString& path, const Samples& samples) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(platform::waveBytes(samples, kRate)) >= 0) return true;
  std::fprintf(stderr, "make_draw_sounds: cannot write %s\n", qPrintable(path));
  return false;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_draw_sounds <program folder>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  const Samples counter = ticks(0.05, 2000, 20), roll = drumRoll(), clock = tickTock();
  const bool ok =
      write(root + "/SonsEng/by default.wav", counter) && write(root + "/SonsEng/drum roll.wav", roll) &&
      write(root + "/SonsEng/tick tock.wav", clock) && write(root + "/Sons/par defaut.wav", counter) &&
      write(root + "/Sons/roulement.wav", roll) && write(root + "/Sons/tic-tac.wav", clock) &&
      write(root + "/Sons/Pup.wav", chime());
  return ok ? 0 : 1;
}
