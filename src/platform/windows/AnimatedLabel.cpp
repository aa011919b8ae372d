/*
 * A timer, every 15 ms unless set otherwise, runs advance, which shows the settled prefix of
 * decoded_ followed by random letters and digits until every character has settled.
 */
#include "platform/windows/AnimatedLabel.h"

#include <QRandomGenerator>

namespace platform {

AnimatedLabel::AnimatedLabel(QWidget* parent) : QLabel(parent) {
  timer_.setInterval(15);
  connect(&timer_, &QTimer::timeout, this, &AnimatedLabel::advance);
}

void AnimatedLabel::start() {
  steps_ = 0;
  timer_.start();
}

void AnimatedLabel::advance() {
  ++steps_;
  // At 12 steps a character, step 30 settles two characters; an empty text finishes on the first
  // step.
  const int settled = steps_ / kStepsPerCharacter;
  if (settled >= decoded_.size()) {
    timer_.stop();
    setText(decoded_);
    emit finished();
    return;
  }
  static const QString rolling = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  QString shown = decoded_.left(settled);
  for (int i = settled; i < decoded_.size(); ++i)
    shown.append(rolling.at(QRandomGenerator::global()->bounded(rolling.size())));
  setText(shown);
}

} // namespace platform
