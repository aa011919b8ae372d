/*
 * Plays a wave file through a QSoundEffect made on first use. It reports the end of a one-off
 * sound with a single-shot timer set to the length from waveDurationMs(), not with the effect
 * itself.
 */
#include "platform/windows/QtWavePlayer.h"

#include "platform/WaveFile.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

QtWavePlayer::QtWavePlayer(QObject* parent) : QObject(parent) {
  end_.setSingleShot(true);
  connect(&end_, &QTimer::timeout, this, [this] {
    // The call-back may start the next sound, which sets a new one.
    auto ended = std::move(ended_);
    ended_ = {};
    if (ended) ended();
  });
}

QtWavePlayer::~QtWavePlayer() = default;

void QtWavePlayer::play(const QString& path, Repeat repeat, std::function<void()> ended) {
  // Cancels the previous timer and call-back, so only the latest sound can report its end.
  stop();
  const std::optional<int> length = waveDurationMs(path);
  if (!length) {
    // An unreadable file ends a one-off sound at once, so a chain of sounds goes on; a loop just
    // stays silent.
    if (repeat == Repeat::Once && ended) ended();
    return;
  }
  if (!effect_) effect_ = new QSoundEffect(this);
  effect_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  effect_->setLoopCount(repeat == Repeat::Loop ? QSoundEffect::Infinite : 1);
  effect_->play();
  if (repeat == Repeat::Once) {
    ended_ = std::move(ended);
    end_.start(*length);
  }
}

void QtWavePlayer::stop() {
  end_.stop();
  ended_ = {};
  if (effect_) effect_->stop();
}

} // namespace platform
