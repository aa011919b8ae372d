#pragma once

#include "draw/DrawEngine.h"

#include <QString>

#include <functional>
#include <optional>

// What an audience screen sees of the draw: the draw screen that is open feeds it its
// engine and its announcements, and the audience's own commands go back through it. An
// audience screen holds a feed, never a draw screen, so it works beside either draw
// screen, and once the draw screen has closed its commands do nothing.
namespace draw {

enum class FeedEvent {
  Opened,    // the draw screen's multi-screen button: show the audience screen
  Revealing, // a number starts to be revealed
  Shown,     // its reveal has ended
  Board,     // numbers changed otherwise (cancel, reset) or the board asks to be repainted
  Banner,    // the banner text changed
  Closed,    // the draw screen closed: hide
  Aside,     // the draw screen shows a message or a dialog: leave the top for it
  Back,      // the message is gone: back on top
};

struct DrawCommands {
  std::function<void()> drawRandom;    // the audience's "Draw a number"
  std::function<void(int)> drawChosen; // a click on the audience's board (90 balls only)
};

class DrawFeed;

// Keeps the audience screen off the top while the draw screen asks or tells something
// (a draw screen without an audience screen passes no feed).
class AudienceAside {
public:
  explicit AudienceAside(DrawFeed& feed) : AudienceAside(&feed) {}
  explicit AudienceAside(DrawFeed* feed);
  ~AudienceAside();
  AudienceAside(const AudienceAside&) = delete;
  AudienceAside& operator=(const AudienceAside&) = delete;

private:
  DrawFeed* feed_;
};

class DrawFeed {
public:
  // The draw screen that opens: its engine stays readable until detach().
  void attach(const DrawEngine& engine, DrawCommands commands);
  void detach();
  bool attached() const { return engine_ != nullptr; }
  const DrawEngine* engine() const { return engine_; }

  // The number being revealed or shown last (0 for none yet) and the banner text.
  int current() const { return current_; }
  const QString& banner() const { return banner_; }

  // From the draw screen.
  void open() { tell(FeedEvent::Opened); }
  // `number` starts to be revealed. When the counter animation is on (`roll`) and the
  // audience screen is in view, the number rolls there alone and `settled` runs once it
  // has settled: the answer says so, and the draw screen then shows the number at once
  // and follows the audience's rolling text.
  bool revealing(int number, bool roll = false, std::function<void()> settled = {});
  bool rollsOnAudience() const { return rolling_; }
  void shown(int number);
  void boardChanged();
  void setBanner(const QString& text);
  void aside(bool away) { tell(away ? FeedEvent::Aside : FeedEvent::Back); }
  // The text the audience screen shows, while it is in view.
  std::optional<QString> audienceText() const { return shownText ? shownText() : std::nullopt; }
  bool audienceInView() const { return audienceText().has_value(); }
  // Whether the audience screen in view alternates its number page and its board: the draw
  // screen then gives the hall time to see both before the next number.
  bool audienceAlternates() const { return alternating && alternating(); }
  // The draw screen's 200 ms copy of the rolling text onto the audience's other displays.
  void followRolling(const QString& text) const {
    if (followText) followText(text);
  }

  // From the audience screen; nothing happens without a draw screen.
  void drawRandom() const;
  void drawChosen(int number) const;
  // The roll on the audience screen has settled: the draw screen ends its reveal (once).
  void settled();

  // The audience screen that listens (one per feed).
  std::function<void(FeedEvent)> listener;
  // What its number label shows while it is visible (nothing when hidden): the draw
  // screen's digits follow it during a reveal.
  std::function<std::optional<QString>()> shownText;
  // Its number page and digits take the text rolling on its number panel.
  std::function<void(const QString&)> followText;
  // Whether it is in view and alternates.
  std::function<bool()> alternating;

private:
  void tell(FeedEvent event) {
    if (listener) listener(event);
  }
  const DrawEngine* engine_ = nullptr;
  DrawCommands commands_;
  bool rolling_ = false; // a number rolls on the audience screen
  std::function<void()> settled_;
  int current_ = 0;
  QString banner_;
};

} // namespace draw
