#include "draw/AudienceLink.h"

#include <utility>

namespace draw {

void AudienceLink::setFeed(DrawFeed& feed) {
  feed_ = &feed;
  if (engine_) feed_->attach(*engine_, commands_);
}

void AudienceLink::attach(const DrawEngine& engine, DrawCommands commands) {
  engine_ = &engine;
  commands_ = std::move(commands);
  if (feed_) feed_->attach(engine, commands_);
}

void AudienceLink::release() {
  if (feed_ && engine_ && feed_->engine() == engine_) feed_->detach();
  feed_ = nullptr;
}

bool AudienceLink::revealing(int number, bool roll, std::function<void()> settled) {
  return feed_ && feed_->revealing(number, roll, std::move(settled));
}

void AudienceLink::shown(int number) {
  if (feed_) feed_->shown(number);
}

void AudienceLink::boardChanged() {
  if (feed_) feed_->boardChanged();
}

void AudienceLink::setBanner(const QString& text) {
  if (feed_) feed_->setBanner(text);
}

void AudienceLink::open() {
  if (feed_) feed_->open();
}

void AudienceLink::followRolling(const QString& text) const {
  if (feed_) feed_->followRolling(text);
}

} // namespace draw
