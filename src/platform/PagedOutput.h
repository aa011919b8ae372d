#pragma once

#include "platform/PageRenderer.h"

#include <QPageLayout>
#include <QPainter>

// Paints a page document on a paged device (a printer or a PDF writer), each page in
// its own size and orientation.
namespace platform {

inline QPageLayout layoutOf(const Page& page) {
  // Portrait size plus orientation, so drivers see a landscape page as such.
  const bool landscape = page.size.width() > page.size.height();
  const QSizeF portrait = landscape ? QSizeF(page.size.height(), page.size.width()) : QSizeF(page.size);
  QPageLayout layout(QPageSize(portrait / 100.0, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
  // A layout in standard mode would put a printer back out of full-page mode: its driver's
  // unprintable margins would then shift every page right and down.
  layout.setMode(QPageLayout::FullPageMode);
  return layout;
}

// Paints pages [from, to) on a paged device whose layout follows each page.
template <typename Device> bool paintPages(const PageDocument& document, Device& device, int from, int to) {
  if (from >= to) return false;
  device.setPageLayout(layoutOf(document.page(from)));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (int i = from; i < to; ++i) {
    if (i > from) {
      device.setPageLayout(layoutOf(document.page(i)));
      device.newPage();
    }
    const QRect full = device.pageLayout().fullRectPixels(device.resolution());
    renderPage(document, i, painter, QRectF(QPointF(0, 0), QSizeF(full.size())));
  }
  return painter.end();
}

} // namespace platform
