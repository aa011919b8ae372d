/*
 * Computes the rectangles each recorded operation inks, in frame units, from the document's styles
 * and images. Text is measured with font metrics built once per style index through pageQFont, the
 * same font the renderer paints with. Text in a rectangle reuses the width stored when it was
 * recorded. add picks the rectangles by operation kind, and of, textLine and textGlyphs build on
 * it or on each other.
 */
#include "platform/PageInk.h"

#include <QFontMetricsF>

#include <cmath>

namespace platform {

namespace {

QRect rounded(const QRectF& r) { return r.toAlignedRect(); }

} // namespace

const QFontMetricsF& PageInk::metrics(int style) {
  // The cache grows to the highest style index asked for, and each style's metrics are built on
  // first use.
  if (std::size_t(style) >= metrics_.size()) metrics_.resize(std::size_t(style) + 1);
  std::optional<QFontMetricsF>& held = metrics_[std::size_t(style)];
  if (!held) held.emplace(pageQFont(document_.style(style).font));
  return *held;
}

QRect PageInk::textLine(const PageOp& op) {
  const QFontMetricsF& metrics = this->metrics(op.style);
  // A text in a rectangle carries the width it was measured at when it was written.
  double width = op.kind == PageOp::TextInRect ? op.a : metrics.horizontalAdvance(op.text);
  if (op.kind == PageOp::TabbedText) {
    double x = op.left;
    const QStringList parts = op.text.split(u'\t');
    for (int i = 0; i < parts.size(); ++i) {
      // Tab stops are found as the renderer finds them: x rounded up, then the next stop strictly
      // after it.
      if (i > 0) x = nextTabStop(int(std::ceil(x)), op.a, op.b);
      x += metrics.horizontalAdvance(parts[i]);
    }
    width = x - op.left;
  }
  if (op.kind != PageOp::TextInRect) return rounded(QRectF(op.left, op.top, width, metrics.height()));
  const QRectF box(op.left, op.top, op.right - op.left, op.bottom - op.top);
  // Centred both ways in the box. A 400-wide text in a box from 0 to 1000 starts at 300.
  return rounded(
      QRectF(box.center().x() - width / 2, box.center().y() - metrics.height() / 2, width, metrics.height()));
}

QRect PageInk::textGlyphs(const PageOp& op) {
  const QFontMetricsF& metrics = this->metrics(op.style);
  const QRect line = textLine(op);
  const QRectF glyphs = metrics.tightBoundingRect(op.text);
  // tightBoundingRect is relative to the baseline, so it is moved to the line's left and to its
  // top plus the ascent.
  return rounded(glyphs.translated(line.left(), line.top() + metrics.ascent()));
}

QRectF pictureArea(const QRectF& box, const QImage& image) {
  // The picture's own size on paper (its resolution, 96 dpi when it has none).
  const double dpmm = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() / 1000.0 : 96 / 25.4;
  // Times 100 converts millimetres to units. 378 pixels at 96 dpi is 100 mm, or 10000 units.
  const QSizeF natural(image.width() / dpmm * 100, image.height() / dpmm * 100);
  QSizeF size = natural.scaled(box.size(), Qt::KeepAspectRatio);
  // A picture smaller than the box keeps its natural size rather than being enlarged.
  if (size.width() > natural.width()) size = natural;
  return QRectF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                size.height());
}

std::vector<QRect> PageInk::of(const PageOp& op) {
  std::vector<QRect> ink;
  add(op, ink);
  return ink;
}

void PageInk::add(const PageOp& op, std::vector<QRect>& ink) {
  const PageStyle& style = document_.style(op.style);
  const int pen = std::max(1, style.penWidth);
  switch (op.kind) {
  case PageOp::Rectangle: {
    const QRect r = op.rect();
    // A box filled with a colour inks all of itself. A white or clear fill inks only four pen-wide
    // strips along the inside of the rectangle.
    if (!style.brushClear && style.brush != Qt::white) {
      ink.push_back(r);
      break;
    }
    // The outline lies inside the rectangle.
    ink.insert(ink.end(), {QRect(r.left(), r.top(), r.width(), pen),
                           QRect(r.left(), r.bottom() + 1 - pen, r.width(), pen),
                           QRect(r.left(), r.top(), pen, r.height()),
                           QRect(r.right() + 1 - pen, r.top(), pen, r.height())});
    break;
  }
  case PageOp::FillRect:
    if (style.brush != Qt::white) ink.push_back(op.rect());
    break;
  case PageOp::Line:
  case PageOp::DottedLine:
    // The bounding box of the line, widened by half a pen on each side and by one more unit on the
    // right and bottom.
    ink.push_back(QRect(QPoint(op.left, op.top), QPoint(op.right, op.bottom))
                      .normalized()
                      .adjusted(-pen / 2, -pen / 2, pen / 2 + 1, pen / 2 + 1));
    break;
  case PageOp::Text:
  case PageOp::TabbedText:
  case PageOp::TextInRect:
    if (!op.text.isEmpty()) ink.push_back(textLine(op));
    break;
  case PageOp::RotatedText: {
    if (op.text.isEmpty()) break;
    QTransform turn;
    turn.translate(op.left, op.top);
    turn.rotate(-op.a / 10.0);
    // Measured at the origin, then rotated and moved. mapRect returns the upright bounds of the
    // turned line.
    ink.push_back(turn.mapRect(textLine(PageOp{PageOp::Text, 0, 0, 0, 0, op.style, 0, 0, op.text})));
    break;
  }
  case PageOp::Picture:
    if (!document_.image(op.a).isNull())
      ink.push_back(rounded(pictureArea(QRectF(op.rect()), document_.image(op.a))));
    break;
  // The whole symbol rectangle, as recorded or as placed.
  case PageOp::Ean13: ink.push_back(op.rect()); break;
  }
}

} // namespace platform
