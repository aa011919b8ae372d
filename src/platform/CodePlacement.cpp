// Bar codes kept off every other ink of their page.
#include "platform/PageDocument.h"
#include "platform/PageInk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace platform {

namespace {

constexpr int kClearance = 40; // 0.4 mm of white between a code and any other ink
constexpr int kStep = 25;      // places are tried every 0.25 mm down the page

struct Place {
  QPoint topLeft;
  double distance;
};

// The place nearest `wanted` (the code's centre) for a code of `size` whose top-left lies in
// [x0, x1] x [y0, y1], clear of `ink` (already widened by the clearance).
std::optional<Place> nearestFree(const std::vector<QRect>& ink, QSize size, int x0, int x1, int y0, int y1,
                                 QPointF wanted) {
  if (x0 > x1 || y0 > y1) return {};
  const QRect region(QPoint(x0, y0), QPoint(x1 + size.width(), y1 + size.height()));
  std::vector<QRect> near;
  for (const QRect& r : ink)
    if (r.intersects(region)) near.push_back(r);

  const double wantedLeft = wanted.x() - size.width() / 2.0, wantedTop = wanted.y() - size.height() / 2.0;
  std::vector<int> tops;
  for (int y = y0; y <= y1; y += kStep)
    tops.push_back(y);
  tops.push_back(y1); // the edge of the range, which the steps may miss
  tops.push_back(std::clamp(int(std::lround(wantedTop)), y0, y1));
  std::sort(tops.begin(), tops.end(),
            [&](int a, int b) { return std::abs(a - wantedTop) < std::abs(b - wantedTop); });

  std::optional<Place> best;
  std::vector<std::pair<int, int>> blocked; // code lefts strictly inside (first, second) are taken
  for (const int y : tops) {
    const double dy = std::abs(y - wantedTop);
    if (best && dy >= best->distance) break;
    blocked.clear();
    for (const QRect& r : near)
      if (r.top() < y + size.height() && r.top() + r.height() > y)
        blocked.emplace_back(r.left() - size.width(), r.left() + r.width());
    const auto free = [&](int x) {
      return x >= x0 && x <= x1 && std::none_of(blocked.begin(), blocked.end(), [x](const auto& b) {
               return b.first < x && x < b.second;
             });
    };
    std::vector<int> lefts{std::clamp(int(std::lround(wantedLeft)), x0, x1)};
    for (const auto& [from, to] : blocked)
      lefts.insert(lefts.end(), {from, to});
    for (const int x : lefts) {
      if (!free(x)) continue;
      const double distance = std::hypot(x - wantedLeft, dy);
      if (!best || distance < best->distance) best = Place{QPoint(x, y), distance};
    }
  }
  return best;
}

} // namespace

void PageDocument::placeCodes() {
  if (pendingCodes_.empty()) return;
  Page& page = pages_.back();
  std::vector<bool> pending(page.ops.size(), false);
  for (const PendingCode& code : pendingCodes_)
    pending[code.op] = true;
  std::vector<QRect> ink;
  for (std::size_t i = 0; i < page.ops.size(); ++i)
    if (!pending[i])
      for (const QRect& r : inkOf(*this, page.ops[i]))
        ink.push_back(r.adjusted(-kClearance, -kClearance, kClearance, kClearance));

  const int frameWidth = page.frame.width(), frameHeight = page.frame.height();
  std::vector<std::size_t> leftOut;
  for (const PendingCode& code : pendingCodes_) {
    PageOp& op = page.ops[code.op];
    const QSize upright(op.right - op.left, op.bottom - op.top);
    const QRect& card = code.card;
    const int cardRight = card.left() + card.width(), cardBottom = card.top() + card.height();
    const QPointF wanted = QRectF(op.rect()).center();
    // Upright across the card's top or bottom edge, or inside it.
    std::optional<Place> place =
        nearestFree(ink, upright, std::max(0, card.left() - upright.width() / 2),
                    std::min(frameWidth - upright.width(), cardRight - upright.width() / 2),
                    std::max(0, card.top() - upright.height() - kClearance),
                    std::min(frameHeight - upright.height(), cardBottom + kClearance), wanted);
    bool turned = false;
    if (!place) {
      // Turned upright in a margin beside the card.
      const QSize side = upright.transposed();
      place = nearestFree(ink, side, std::max(0, card.left() - side.width() - 5 * kClearance),
                          std::min(frameWidth - side.width(), cardRight + 5 * kClearance),
                          std::max(0, card.top()), std::min(frameHeight, cardBottom) - side.height(), wanted);
      turned = true;
    }
    if (!place) {
      leftOut.push_back(code.op);
      continue;
    }
    const QSize size = turned ? upright.transposed() : upright;
    op.left = place->topLeft.x();
    op.top = place->topLeft.y();
    op.right = op.left + size.width();
    op.bottom = op.top + size.height();
    op.b = turned ? 900 : 0;
    ink.push_back(op.rect().adjusted(-kClearance, -kClearance, kClearance, kClearance));
  }
  pendingCodes_.clear();
  // A code that finds no free place is left out rather than printed over another card.
  std::sort(leftOut.rbegin(), leftOut.rend());
  for (const std::size_t i : leftOut)
    page.ops.erase(page.ops.begin() + std::ptrdiff_t(i));
}

} // namespace platform
