#pragma once

#include "draw/DrawFeed.h"

#include <QString>

#include <functional>
#include <optional>

namespace draw {

// How a draw screen holds the audience feed. A screen may have none (opened without the
// hall's screen): every call then does nothing, so the screens never test for it. The feed
// and the engine come in either order: the feed follows the engine once it has both.
class AudienceLink {
public:
  void setFeed(DrawFeed& feed);
  // The feed follows `engine` and sends the audience's commands back.
  void attach(const DrawEngine& engine, DrawCommands commands);
  // Ends the feed's draw if it is still this screen's, and forgets the feed.
  void release();

  // A reveal starting: true when the number rolls on the audience screen alone.
  bool revealing(int number, bool roll, std::function<void()> settled);
  void shown(int number);
  void boardChanged();
  void setBanner(const QString& text);
  void open();
  bool inView() const { return feed_ && feed_->audienceInView(); }
  bool alternates() const { return feed_ && feed_->audienceAlternates(); }
  std::optional<QString> text() const { return feed_ ? feed_->audienceText() : std::nullopt; }
  void followRolling(const QString& text) const;
  // Keeps the audience screen off the top while the screen asks or tells something.
  AudienceAside aside() const { return AudienceAside(feed_); }

private:
  DrawFeed* feed_ = nullptr;
  const DrawEngine* engine_ = nullptr;
  DrawCommands commands_;
};

} // namespace draw
