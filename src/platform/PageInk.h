#pragma once

#include "platform/PageDocument.h"

#include <QFontMetricsF>
#include <QRect>
#include <QRectF>

#include <optional>
#include <vector>

// Where the operations of a page put ink, in the units of the page's frame: what keeps bar
// codes off the rest of a page, and what tests read to see that nothing overprints.
namespace platform {

class PageInk {
public:
  explicit PageInk(const PageDocument& document) : document_(document) {}

  // The rectangles that `op` inks: a rectangle's outline (and its inside when it is filled
  // with a colour), a line, a text's measured line, a picture's fitted image, a symbol.
  std::vector<QRect> of(const PageOp& op);
  // The same, added to `ink`.
  void add(const PageOp& op, std::vector<QRect>& ink);
  // The measured line of a text operation: for text in a rectangle, centred in it, as wide
  // as the text however wide the rectangle.
  QRect textLine(const PageOp& op);
  // The glyphs of a text operation: what it inks, tighter than its line.
  QRect textGlyphs(const PageOp& op);

private:
  const QFontMetricsF& metrics(int style);
  const PageDocument& document_;
  std::vector<std::optional<QFontMetricsF>> metrics_; // by style, measured once
};

// The pages (from 0) with ink, codes included, nearer the edge of their paper than its printer
// prints: a page drawn for paper of its own size keeps its geometry, whatever the paper.
std::vector<int> pagesOverTheEdge(const PageDocument& document);

// Where a picture is drawn in `box`: its own size on paper, shrunk to fit, centred.
QRectF pictureArea(const QRectF& box, const QImage& image);

} // namespace platform
