// Bar codes kept off every other ink of their page, each at its own card.
#include "platform/Ean13.h"
#include "platform/PageDocument.h"
#include "platform/PageInk.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

namespace platform {

namespace {

constexpr int kClearance = 40;     // 0.4 mm of white between a code and any other ink
constexpr int kShortestBars = 800; // 8 mm: bars a reader still takes in one pass
constexpr int kHeightStep = 10;    // 0.1 mm: how closely a shortened symbol fills its room
// 4 mm: how much nearer its own card than any other a code outside its card's frame stands,
// so that a page cut into cards leaves every code with its own (a code in the gap between
// two cards is left to the card it hugs only when the gap leaves the other card that far).
constexpr int kOwnCardLead = 400;

struct Place {
  QPoint topLeft;
  double distance;
};

struct Placed {
  QRect rect;
  bool turned;
};

bool byLeft(const QRect& a, const QRect& b) { return a.left() < b.left(); }

// The white between two rectangles; none where they touch or overlap.
double whiteBetweenPlaces(const QRect& a, const QRect& b) {
  const int across = std::max({0, b.left() - (a.left() + a.width()), a.left() - (b.left() + b.width())});
  const int down = std::max({0, b.top() - (a.top() + a.height()), a.top() - (b.top() + b.height())});
  return std::hypot(across, down);
}

// The free places of a page: its ink, widened by the clearance and in order of its left
// edges, so that the ink of a row gives its taken stretches already sorted; and the working
// lists of a search, kept from one code to the next.
struct FreePlaces {
  std::vector<QRect> ink, near;
  std::vector<int> tops;
  std::vector<std::pair<int, int>> blocked; // code lefts strictly inside (first, second) are taken
  std::vector<QRect> cards;                 // the card of each code of the page, its frame
  std::vector<QRect> asCut;                 // each card as cut out, with its code once placed
  std::size_t current = 0;                  // the code being placed

  // Whether a code at `code` is at its own card: inside its frame, or nearer it than any
  // other card by `kOwnCardLead`.
  bool atOwnCard(const QRect& code) const;

  // The place nearest `wanted` (the code's centre) for a code of `size` whose top-left lies
  // in [x0, x1] x [y0, y1], clear of the ink.
  std::optional<Place> nearest(QSize size, int x0, int x1, int y0, int y1, QPointF wanted);
  std::optional<Placed> about(const QRect& card, QSize size, QPointF wanted, const QRect& area,
                              bool turnedOnly);
  // Places the code `op`, the page's code number `code`, about its card; its room then taken.
  std::optional<Placed> place(const PageOp& op, std::size_t code, const QRect& area);
};

bool FreePlaces::atOwnCard(const QRect& code) const {
  const QRect& own = cards[current];
  if (own.contains(code)) return true;
  const double lead = whiteBetweenPlaces(code, own) + kOwnCardLead;
  for (std::size_t other = 0; other < cards.size(); ++other)
    if (cards[other] != own && whiteBetweenPlaces(code, asCut[other]) < lead) return false;
  return true;
}

std::optional<Place> FreePlaces::nearest(QSize size, int x0, int x1, int y0, int y1, QPointF wanted) {
  if (x0 > x1 || y0 > y1) return {};
  const QRect region(QPoint(x0, y0), QPoint(x1 + size.width(), y1 + size.height()));
  near.clear();
  for (const QRect& r : ink)
    if (r.left() <= region.right() && region.left() <= r.right() && r.top() <= region.bottom() &&
        region.top() <= r.bottom())
      near.push_back(r);
  // Other cards keep codes off as ink does, by the lead over a code that stands clear of its
  // own card's frame line, so that the places just clear of them are tried.
  constexpr int kKeptOff = kOwnCardLead + 2 * kClearance;
  for (std::size_t other = 0; other < cards.size(); ++other) {
    const QRect kept = asCut[other].adjusted(-kKeptOff, -kKeptOff, kKeptOff, kKeptOff);
    if (cards[other] != cards[current] && kept.intersects(region))
      near.insert(std::upper_bound(near.begin(), near.end(), kept, byLeft), kept);
  }

  const double wantedLeft = wanted.x() - size.width() / 2.0, wantedTop = wanted.y() - size.height() / 2.0;
  // The nearest free place lies level with the wanted one, at an edge of the range, or
  // against the top or bottom of some ink: only those rows need trying.
  tops.assign({y0, y1, std::clamp(int(std::lround(wantedTop)), y0, y1)});
  for (const QRect& r : near)
    for (const int y : {r.top() - size.height(), r.top() + r.height()})
      if (y >= y0 && y <= y1) tops.push_back(y);
  std::sort(tops.begin(), tops.end());
  tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
  std::stable_sort(tops.begin(), tops.end(),
                   [&](int a, int b) { return std::abs(a - wantedTop) < std::abs(b - wantedTop); });

  std::optional<Place> best;
  for (const int y : tops) {
    const double dy = std::abs(y - wantedTop);
    if (best && dy >= best->distance) break;
    blocked.clear();
    for (const QRect& r : near)
      if (r.top() < y + size.height() && r.top() + r.height() > y)
        blocked.emplace_back(r.left() - size.width(), r.left() + r.width());
    // Merged, the taken stretches leave free exactly their ends and what lies between them.
    std::size_t merged = 0;
    for (const auto& stretch : blocked) {
      if (merged > 0 && stretch.first < blocked[merged - 1].second)
        blocked[merged - 1].second = std::max(blocked[merged - 1].second, stretch.second);
      else
        blocked[merged++] = stretch;
    }
    blocked.resize(merged);
    const auto consider = [&](int x) {
      if (x < x0 || x > x1 || !atOwnCard(QRect(QPoint(x, y), size))) return;
      const double distance = std::hypot(x - wantedLeft, dy);
      if (!best || distance < best->distance) best = Place{QPoint(x, y), distance};
    };
    const int wantedX = std::clamp(int(std::lround(wantedLeft)), x0, x1);
    if (std::none_of(blocked.begin(), blocked.end(),
                     [wantedX](const auto& b) { return b.first < wantedX && wantedX < b.second; }))
      consider(wantedX);
    for (const auto& [from, to] : blocked) {
      consider(from);
      consider(to);
    }
  }
  return best;
}

// Where a code of `size` (upright) finds room about `card`, wholly inside `area`: upright
// across the card's top or bottom edge or inside it (unless `turnedOnly`), else turned
// upright in a margin beside it.
std::optional<Placed> FreePlaces::about(const QRect& card, QSize size, QPointF wanted, const QRect& area,
                                        bool turnedOnly) {
  const int cardRight = card.left() + card.width(), cardBottom = card.top() + card.height();
  const int areaRight = area.left() + area.width(), areaBottom = area.top() + area.height();
  if (!turnedOnly) {
    const auto place = nearest(size, std::max(area.left(), card.left() - size.width() / 2),
                               std::min(areaRight - size.width(), cardRight - size.width() / 2),
                               std::max(area.top(), card.top() - size.height() - kClearance),
                               std::min(areaBottom - size.height(), cardBottom + kClearance), wanted);
    if (place) return Placed{QRect(place->topLeft, size), false};
  }
  const QSize side = size.transposed();
  if (const auto place =
          nearest(side, std::max(area.left(), card.left() - side.width() - 5 * kClearance),
                  std::min(areaRight - side.width(), cardRight + 5 * kClearance),
                  std::max(area.top(), card.top()), std::min(areaBottom, cardBottom) - side.height(), wanted))
    return Placed{QRect(place->topLeft, side), true};
  return {};
}

// The part of the page's frame that a printer inks: the paper less its unprinted edge,
// seen from the frame (an A4 frame fitted onto Letter keeps a wider edge).
QRect printedArea(const Page& page) {
  const QRectF paper =
      QRectF(QPointF(0, 0), QSizeF(page.size)).adjusted(page.edge, page.edge, -page.edge, -page.edge);
  const QRectF seen = page.toPaper().inverted().mapRect(paper) & QRectF(QPointF(0, 0), QSizeF(page.frame));
  const QPoint topLeft(int(std::ceil(seen.left())), int(std::ceil(seen.top())));
  return QRect(topLeft, QPoint(int(std::floor(seen.right())), int(std::floor(seen.bottom()))))
      .adjusted(0, 0, -1, -1);
}

// The shortest the code of `op` may be across its bars: its bars cut to the shortest readers take.
int shortestLength(const PageOp& op) {
  return op.bottom - op.top - std::max(0, int(std::lround(ean13::kBarHeight * op.a)) - kShortestBars);
}

// The place of the code `op` about its card inside `area`, taken from the free places; none
// when it finds no room.
std::optional<Placed> FreePlaces::place(const PageOp& op, std::size_t code, const QRect& area) {
  current = code;
  const QRect& card = cards[code];
  const QSize full(op.right - op.left, op.bottom - op.top);
  const QPointF wanted = QRectF(op.rect()).center();
  // The shortest symbol first, as readers take it: where it finds no room no taller one
  // does, and where it must turn no taller one stands upright.
  int fits = shortestLength(op), fails = full.height();
  std::optional<Placed> place = about(card, QSize(full.width(), fits), wanted, area, false);
  if (place && fits < fails) {
    // A taller symbol only where the shortest found its room, not in another margin that
    // a neighbouring card's code may need.
    const QPointF room = QRectF(place->rect).center();
    const bool turned = place->turned;
    const auto taller = [&](int height) -> std::optional<Placed> {
      const auto found = about(card, QSize(full.width(), height), wanted, area, turned);
      if (!found || QLineF(QRectF(found->rect).center(), room).length() > full.height() - fits) return {};
      return found;
    };
    if (const auto whole = taller(full.height())) {
      place = whole;
    } else {
      // The tallest that fits, found by halving.
      while (fails - fits > kHeightStep) {
        const int height = (fits + fails) / 2;
        if (const auto found = taller(height)) {
          place = found;
          fits = height;
        } else {
          fails = height;
        }
      }
    }
  }
  if (!place) return {};
  const QRect taken = place->rect.adjusted(-kClearance, -kClearance, kClearance, kClearance);
  ink.insert(std::upper_bound(ink.begin(), ink.end(), taken, byLeft), taken);
  // Cut out, the card takes its code along: the codes of other cards keep off it as well.
  asCut[code] |= place->rect;
  return place;
}

// Each card of `cards` as it is cut from the page: its frame with the ink that touches it and
// no other card (a bingo card's text frame hanging under it, a coupon stub beside it).
std::vector<QRect> cardsAsCut(const std::vector<QRect>& cards, const std::vector<QRect>& ink) {
  std::vector<QRect> out = cards;
  std::vector<std::size_t> touched;
  for (const QRect& r : ink) {
    touched.clear();
    for (std::size_t i = 0; i < cards.size(); ++i)
      if (cards[i].adjusted(-kClearance, -kClearance, kClearance, kClearance).intersects(r))
        touched.push_back(i);
    // Cards drawn on the same frame are one card.
    if (touched.empty() || std::any_of(touched.begin(), touched.end(),
                                       [&](std::size_t i) { return cards[i] != cards[touched[0]]; }))
      continue;
    for (const std::size_t i : touched)
      out[i] |= r;
  }
  return out;
}

// Joins the rectangles of `ink` that share their top and bottom (`across`: their left and
// right) and stand closer than `gap` along the other way: no code as thick as `gap` fits
// between them, and any code touching the space between touches one of them, so the places
// left free stay the same with far fewer rectangles to search.
void joinAcrossNarrowGaps(std::vector<QRect>& ink, int gap, bool across) {
  const auto key = [across](const QRect& r) {
    return across ? std::tuple(r.left(), r.right(), r.top()) : std::tuple(r.top(), r.bottom(), r.left());
  };
  std::sort(ink.begin(), ink.end(), [&](const QRect& a, const QRect& b) { return key(a) < key(b); });
  std::size_t joined = 0;
  for (const QRect& r : ink) {
    if (joined > 0) {
      QRect& last = ink[joined - 1];
      const bool level = across ? last.left() == r.left() && last.right() == r.right()
                                : last.top() == r.top() && last.bottom() == r.bottom();
      const int space = across ? r.top() - last.bottom() - 1 : r.left() - last.right() - 1;
      if (level && space < gap) {
        last = last.united(r);
        continue;
      }
    }
    ink[joined++] = r;
  }
  ink.resize(joined);
}

} // namespace

void PageDocument::placeCodes() {
  if (pendingCodes_.empty()) return;
  Page& page = pages_.back();
  std::vector<bool> pending(page.ops.size(), false);
  for (const PendingCode& code : pendingCodes_)
    pending[code.op] = true;
  int thinnest = std::numeric_limits<int>::max(), narrowest = thinnest;
  for (const PendingCode& code : pendingCodes_) {
    thinnest = std::min(thinnest, shortestLength(page.ops[code.op]));
    narrowest = std::min(narrowest, page.ops[code.op].right - page.ops[code.op].left);
  }
  // Whether a code, upright or turned, fits inside `r` clear of its outline.
  const auto holdsACode = [&](const QRect& r) {
    const int across = r.width() - 2 * kClearance, down = r.height() - 2 * kClearance;
    return (across >= narrowest && down >= thinnest) || (down >= narrowest && across >= thinnest);
  };
  PageInk pageInk(*this);
  FreePlaces free;
  std::vector<QRect> inked;
  QRect enclosure; // the last outline taken whole
  for (std::size_t i = 0; i < page.ops.size(); ++i) {
    if (pending[i]) continue;
    const PageOp& op = page.ops[i];
    // An outline too small to hold a code inside, clear of it, keeps codes off as a whole:
    // one rectangle in place of its four sides and of the ink drawn in it next (a cell's
    // number), for a faster search; and the same whether the cell is shaded or numbered, so
    // that the pages of a layout show the same ink.
    const QRect r = op.rect();
    if (op.kind == PageOp::Rectangle && !holdsACode(r)) {
      free.ink.push_back(r);
      enclosure = r;
      continue;
    }
    inked.clear();
    pageInk.add(op, inked);
    for (const QRect& ink : inked)
      if (!enclosure.contains(ink)) free.ink.push_back(ink);
  }
  for (const PendingCode& code : pendingCodes_)
    free.cards.push_back(code.card);
  free.asCut = cardsAsCut(free.cards, free.ink);
  for (QRect& r : free.ink)
    r.adjust(-kClearance, -kClearance, kClearance, kClearance);
  joinAcrossNarrowGaps(free.ink, thinnest, false); // a row of cells becomes one
  joinAcrossNarrowGaps(free.ink, thinnest, true);  // and the rows of a card one block, by left edges

  // A layout's next page has the same ink and the same codes: it takes the same places.
  CodePlaces::Key key{free.ink, printedArea(page), {}};
  for (const PendingCode& code : pendingCodes_)
    key.codes.push_back({page.ops[code.op].rect(), code.card, page.ops[code.op].a});
  if (!(key == placed_.key)) {
    placed_.places.clear();
    for (const PendingCode& code : pendingCodes_) {
      const std::optional<Placed> place = free.place(page.ops[code.op], placed_.places.size(), key.area);
      placed_.places.push_back(place ? std::optional(CodePlaces::Place{place->rect, place->turned})
                                     : std::nullopt);
    }
    placed_.key = std::move(key);
  }

  std::vector<std::size_t> leftOut;
  for (std::size_t i = 0; i < pendingCodes_.size(); ++i) {
    const std::optional<CodePlaces::Place>& place = placed_.places[i];
    PageOp& op = page.ops[pendingCodes_[i].op];
    if (!place) {
      leftOut.push_back(pendingCodes_[i].op);
      continue;
    }
    page.codeCards.push_back(pendingCodes_[i].card);
    op.left = place->rect.left();
    op.top = place->rect.top();
    op.right = op.left + place->rect.width();
    op.bottom = op.top + place->rect.height();
    op.b = place->turned ? 900 : 0;
  }
  pendingCodes_.clear();
  // A code that finds no free place is left out rather than printed over another card.
  codesLeftOut_ += int(leftOut.size());
  std::sort(leftOut.rbegin(), leftOut.rend());
  for (const std::size_t i : leftOut)
    page.ops.erase(page.ops.begin() + std::ptrdiff_t(i));
}

} // namespace platform
