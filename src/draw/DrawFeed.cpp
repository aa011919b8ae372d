#include "draw/DrawFeed.h"

namespace draw {

AudienceAside::AudienceAside(DrawFeed* feed) : feed_(feed) {
  if (feed_) feed_->aside(true);
}

AudienceAside::~AudienceAside() {
  if (feed_) feed_->aside(false);
}

void DrawFeed::attach(const DrawEngine& engine, DrawCommands commands) {
  engine_ = &engine;
  commands_ = std::move(commands);
  current_ = engine.lastNumber();
  tell(FeedEvent::Board);
}

void DrawFeed::detach() {
  engine_ = nullptr;
  commands_ = {};
  current_ = 0;
  tell(FeedEvent::Closed);
}

void DrawFeed::revealing(int number) {
  current_ = number;
  tell(FeedEvent::Revealing);
}

void DrawFeed::shown(int number) {
  current_ = number;
  tell(FeedEvent::Shown);
}

void DrawFeed::boardChanged() {
  if (engine_) current_ = engine_->lastNumber();
  tell(FeedEvent::Board);
}

void DrawFeed::setBanner(const QString& text) {
  banner_ = text;
  tell(FeedEvent::Banner);
}

void DrawFeed::drawRandom() const {
  if (engine_ && commands_.drawRandom) commands_.drawRandom();
}

void DrawFeed::drawChosen(int number) const {
  if (engine_ && commands_.drawChosen) commands_.drawChosen(number);
}

} // namespace draw
