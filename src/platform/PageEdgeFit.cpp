// Pages kept off the edge of the paper that printers leave white.
#include "platform/PageDocument.h"
#include "platform/PageInk.h"

#include <algorithm>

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
  const QRectF band =
      QRectF(QPointF(0, 0), QSizeF(page.size)).adjusted(page.edge, page.edge, -page.edge, -page.edge);
  if (!band.contains(page.toPaper().mapRect(QRectF(bounds)))) page.inkOverEdge = bounds;
}

std::vector<int> pagesOverTheEdge(const PageDocument& document) {
  PageInk reader(document);
  std::vector<int> over;
  std::vector<QRect> ink;
  for (int i = 0; i < document.pageCount(); ++i) {
    const Page& page = document.page(i);
    const QRectF band =
        QRectF(QPointF(0, 0), QSizeF(page.size)).adjusted(page.edge, page.edge, -page.edge, -page.edge);
    const QTransform toPaper = page.toPaper();
    ink.clear();
    for (const PageOp& op : page.ops)
      reader.add(op, ink);
    // Rounding in the fit may leave a hundredth of a millimetre over.
    const bool inside = std::all_of(ink.begin(), ink.end(), [&](const QRect& r) {
      return r.isEmpty() || band.adjusted(-1, -1, 1, 1).contains(toPaper.mapRect(QRectF(r)));
    });
    if (!inside) over.push_back(i);
  }
  return over;
}

} // namespace platform
