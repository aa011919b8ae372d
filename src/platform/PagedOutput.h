#pragma once

#include "platform/PageRenderer.h"

#include <QPageLayout>
#include <QPainter>

#include <vector>

// Paints a page document on a paged device (a printer or a PDF writer), each page in
// its own size and orientation.
namespace platform {

// The layout of `page` with `margins` (points, on every side): the least a printer asks of a
// layout it takes, though in full-page mode nothing keeps inside them.
inline QPageLayout layoutOf(const Page& page, double margins = 0) {
  // Portrait size plus orientation, so drivers see a landscape page as such.
  const bool landscape = page.size.width() > page.size.height();
  const QSizeF portrait = landscape ? QSizeF(page.size.height(), page.size.width()) : QSizeF(page.size);
  QPageLayout layout(QPageSize(portrait / 100.0, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(margins, margins, margins, margins), QPageLayout::Point);
  // A layout in standard mode would put a printer back out of full-page mode: its driver's
  // unprintable margins would then shift every page right and down.
  layout.setMode(QPageLayout::FullPageMode);
  return layout;
}

// Whether the device takes the layout of every page of `pages` (indices from 0), tried before
// anything is painted: a printer keeps its own paper for a layout it refuses.
template <typename Device>
bool takesEveryLayout(const PageDocument& document, Device& device, const std::vector<int>& pages,
                      double margins) {
  for (int i : pages) {
    const QPageLayout wanted = layoutOf(document.page(i), margins);
    if (!device.setPageLayout(wanted) || !device.pageLayout().isEquivalentTo(wanted)) return false;
  }
  return true;
}

// Paints `pages` (indices from 0, in that order) on a paged device whose layout follows each
// page; false when the device did not start or did not end well.
template <typename Device>
bool paintPages(const PageDocument& document, Device& device, const std::vector<int>& pages,
                double margins = 0) {
  if (pages.empty()) return false;
  device.setPageLayout(layoutOf(document.page(pages.front()), margins));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (std::size_t n = 0; n < pages.size(); ++n) {
    if (n > 0) {
      device.setPageLayout(layoutOf(document.page(pages[n]), margins));
      device.newPage();
    }
    const QRect full = device.pageLayout().fullRectPixels(device.resolution());
    renderPage(document, pages[n], painter, QRectF(QPointF(0, 0), QSizeF(full.size())));
  }
  return painter.end();
}

// Every page of the document, in order.
inline std::vector<int> everyPage(const PageDocument& document) {
  std::vector<int> pages(std::size_t(document.pageCount()));
  for (int i = 0; i < document.pageCount(); ++i)
    pages[std::size_t(i)] = i;
  return pages;
}

} // namespace platform
