#pragma once

#include <QList>

#include <algorithm>
#include <functional>

// What every draw engine offers the controller and the screens that follow the draw,
// whatever the count of balls.
namespace draw {

struct DrawOutcome {
  enum Status {
    Accepted,     // `number` is drawn and checked
    AlreadyDrawn, // a chosen number that is out already: nothing changed
    Invalid,      // a chosen number outside the balls of the game
    AllDrawn,     // a random draw with every number out
  };
  Status status = Accepted;
  int number = 0;
  QList<int> putBack; // random numbers put back by the re-draw rule, in order
};

enum class CancelStatus { Done, NoNumber, OnlyOne, NotDrawn };

class DrawEngine {
public:
  // Uniform integer in [0, bound); the draw screen passes a generator seeded once.
  using RandomSource = std::function<int(int bound)>;

  virtual ~DrawEngine() = default;

  virtual int ballCount() const = 0; // 90 or 75

  // A random draw; the re-draw rule may put a few numbers back first.
  virtual DrawOutcome drawRandom() = 0;
  // A number typed or picked on a board: never put back.
  virtual DrawOutcome drawChosen(int number) = 0;
  // Takes `number` out of the draw by replaying the others in their order, silently.
  virtual CancelStatus cancel(int number) = 0;
  // Back to no number, with the same cards in play.
  virtual void reset() = 0;

  virtual const QList<int>& drawOrder() const = 0; // accepted numbers, in order
  int drawnCount() const { return static_cast<int>(drawOrder().size()); }
  int lastNumber() const { return drawOrder().isEmpty() ? 0 : drawOrder().last(); }
  bool allDrawn() const { return drawnCount() == ballCount(); }

protected:
  // An undrawn number, each as likely: `random` gives its rank among the undrawn ones. 0 when
  // every number is out.
  template <typename IsDrawn> int pickUndrawn(const RandomSource& random, IsDrawn isDrawn) const {
    const int balls = ballCount();
    const int remaining = balls - drawnCount();
    int skip = std::clamp(random(remaining), 0, remaining - 1);
    for (int n = 1; n <= balls; ++n)
      if (!isDrawn(n) && skip-- == 0) return n;
    return 0;
  }

  // Picks undrawn numbers: each of the first three for which `putBack` holds goes back, the
  // next one is accepted.
  template <typename Pick, typename PutBack, typename Accept>
  DrawOutcome drawPuttingBack(Pick pick, PutBack putBack, Accept accept) const {
    DrawOutcome outcome;
    if (allDrawn()) {
      outcome.status = DrawOutcome::AllDrawn;
      return outcome;
    }
    for (int attempt = 1;; ++attempt) {
      const int number = pick();
      if (attempt <= 3 && putBack(number)) {
        outcome.putBack.append(number);
        continue;
      }
      accept(number);
      outcome.number = number;
      return outcome;
    }
  }

  // `cancel`: the numbers drawn but `number` are replayed in the order they were drawn, so the
  // last number stays the last one called (`clear` empties the draw, `accept` takes one number).
  template <typename IsDrawn, typename Clear, typename Accept>
  CancelStatus replayWithout(int number, IsDrawn isDrawn, Clear clear, Accept accept) const {
    if (drawOrder().isEmpty()) return CancelStatus::NoNumber;
    if (drawOrder().size() == 1) return CancelStatus::OnlyOne;
    if (!isDrawn(number)) return CancelStatus::NotDrawn;
    QList<int> replay = drawOrder();
    replay.removeOne(number);
    clear();
    for (int n : replay)
      accept(n);
    return CancelStatus::Done;
  }

  template <typename IsDrawn, typename Accept>
  DrawOutcome drawNumber(int number, IsDrawn isDrawn, Accept accept) const {
    DrawOutcome outcome;
    outcome.number = number;
    if (number < 1 || number > ballCount())
      outcome.status = DrawOutcome::Invalid;
    else if (isDrawn(number))
      outcome.status = DrawOutcome::AlreadyDrawn;
    else
      accept(number);
    return outcome;
  }
};

} // namespace draw
