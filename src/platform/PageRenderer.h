#pragma once

#include "platform/FileFailure.h"
#include "platform/PageDocument.h"

#include <QImage>
#include <QRectF>

class QPainter;

// One renderer for every device: the preview, thumbnails, images, printers (windows/PrinterOutput.h) and PDF
// files all paint the same recorded page, scaled from page units to their target.
namespace platform {

// Paints page `index` into `target`, a rectangle in the painter's coordinates.
void renderPage(const PageDocument& document, int index, QPainter& painter, const QRectF& target);
// The page as a white image at `dpi`.
QImage renderPageImage(const PageDocument& document, int index, double dpi);

// Writes the whole document as a PDF file, one PDF page per page; the file is
// replaced as a whole or not at all. A document without pages writes nothing.
bool exportPdf(const PageDocument& document, const QString& path, FileFailure* failure = nullptr);

} // namespace platform
