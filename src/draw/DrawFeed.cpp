/*
 * Relays the open draw screen's state to one listener as FeedEvent calls, and sends the audience's
 * commands back only while an engine is attached. attach takes the engine and commands and asks
 * for a board repaint. detach drops them, including any pending settle callback, and reports the
 * close.
 */
#include "draw/DrawFeed.h"

#include <utility>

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
  rolling_ = false;
  settled_ = {};
  current_ = 0;
  tell(FeedEvent::Closed);
}

bool DrawFeed::revealing(int number, bool roll, std::function<void()> settled) {
  current_ = number;
  rolling_ = roll && audienceInView();
  settled_ = rolling_ ? std::move(settled) : std::function<void()>{};
  tell(FeedEvent::Revealing);
  return rolling_;
}

void DrawFeed::settled() {
  rolling_ = false;
  // The callback is taken out before it runs, so it runs at most once, even if settled() is called
  // again from inside it.
  if (const auto end = std::exchange(settled_, {})) end();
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
