// Pages kept off the edge of the paper that printers leave white.
#include "platform/PageDocument.h"
#include "platform/PageInk.h"

namespace platform {

void PageDocument::keepInkOffTheEdge() {
  Page& page = pages_.back();
  page.inkOverEdge = {};
  // A page drawn for its own paper keeps its geometry; one drawn on an A4 frame is fitted
  // onto the paper anyway.
  if (frame_.isEmpty()) return;
  PageInk reader(*this);
  QRect bounds;
  std::vector<QRect> ink;
  for (const PageOp& op : page.ops) {
    if (op.kind == PageOp::Ean13) continue; // placed afterwards, inside the fit
    ink.clear();
    reader.add(op, ink);
    for (const QRect& r : ink)
      if (!r.isEmpty()) bounds |= r;
  }
  if (bounds.isEmpty()) return;
  const QRectF band = QRectF(QPointF(0, 0), QSizeF(page.size))
                          .adjusted(kUnprintedEdge, kUnprintedEdge, -kUnprintedEdge, -kUnprintedEdge);
  if (!band.contains(page.toPaper().mapRect(QRectF(bounds)))) page.inkOverEdge = bounds;
}

} // namespace platform
