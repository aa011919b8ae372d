// Printing and PDF export of a page document.
#include "platform/PageRenderer.h"

#include "platform/AtomicFile.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace platform {

namespace {

QPageLayout layoutOf(const Page& page) {
  // Portrait size plus orientation, so drivers see a landscape page as such.
  const bool landscape = page.size.width() > page.size.height();
  const QSizeF portrait = landscape ? QSizeF(page.size.height(), page.size.width()) : QSizeF(page.size);
  return QPageLayout(QPageSize(portrait / 100.0, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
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

} // namespace

bool printPages(const PageDocument& document, QPrinter& printer, int from, int to) {
  from = std::max(from, 1);
  to = std::min(to, document.pageCount());
  if (from > to) return false;
  printer.setFullPage(true);
  return paintPages(document, printer, from - 1, to);
}

bool exportPdf(const PageDocument& document, const QString& path, QString* error) {
  if (document.pageCount() == 0) {
    if (error) *error = QStringLiteral("The document has no page.");
    return false;
  }
  return replaceFile(
      path,
      [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Pellandra"));
        writer.setResolution(600);
        return paintPages(document, writer, 0, document.pageCount());
      },
      error);
}

} // namespace platform
