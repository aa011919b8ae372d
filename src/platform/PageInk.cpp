#include "platform/PageInk.h"

#include <QFontMetricsF>

#include <cmath>

namespace platform {

namespace {

QRect rounded(const QRectF& r) { return r.toAlignedRect(); }

} // namespace

QRect textLine(const PageDocument& document, const PageOp& op) {
  const QFontMetricsF metrics(pageQFont(document.style(op.style).font));
  double width = metrics.horizontalAdvance(op.text);
  if (op.kind == PageOp::TabbedText) {
    double x = op.left;
    const QStringList parts = op.text.split(u'\t');
    for (int i = 0; i < parts.size(); ++i) {
      if (i > 0) x = nextTabStop(int(std::ceil(x)), op.a, op.b);
      x += metrics.horizontalAdvance(parts[i]);
    }
    width = x - op.left;
  }
  if (op.kind != PageOp::TextInRect) return rounded(QRectF(op.left, op.top, width, metrics.height()));
  const QRectF box(op.left, op.top, op.right - op.left, op.bottom - op.top);
  return rounded(
      QRectF(box.center().x() - width / 2, box.center().y() - metrics.height() / 2, width, metrics.height()));
}

QRect textGlyphs(const PageDocument& document, const PageOp& op) {
  const QFontMetricsF metrics(pageQFont(document.style(op.style).font));
  const QRect line = textLine(document, op);
  const QRectF glyphs = metrics.tightBoundingRect(op.text);
  return rounded(glyphs.translated(line.left(), line.top() + metrics.ascent()));
}

QRectF pictureArea(const QRectF& box, const QImage& image) {
  // The picture's own size on paper (its resolution, 96 dpi when it has none).
  const double dpmm = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() / 1000.0 : 96 / 25.4;
  const QSizeF natural(image.width() / dpmm * 100, image.height() / dpmm * 100);
  QSizeF size = natural.scaled(box.size(), Qt::KeepAspectRatio);
  if (size.width() > natural.width()) size = natural;
  return QRectF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                size.height());
}

std::vector<QRect> inkOf(const PageDocument& document, const PageOp& op) {
  const PageStyle& style = document.style(op.style);
  const int pen = std::max(1, style.penWidth);
  switch (op.kind) {
  case PageOp::Rectangle: {
    const QRect r = op.rect();
    if (!style.brushClear && style.brush != Qt::white) return {r};
    // The outline lies inside the rectangle.
    return {QRect(r.left(), r.top(), r.width(), pen), QRect(r.left(), r.bottom() + 1 - pen, r.width(), pen),
            QRect(r.left(), r.top(), pen, r.height()), QRect(r.right() + 1 - pen, r.top(), pen, r.height())};
  }
  case PageOp::FillRect:
    if (style.brush == Qt::white) return {};
    return {op.rect()};
  case PageOp::Line:
  case PageOp::DottedLine:
    return {QRect(QPoint(op.left, op.top), QPoint(op.right, op.bottom))
                .normalized()
                .adjusted(-pen / 2, -pen / 2, pen / 2 + 1, pen / 2 + 1)};
  case PageOp::Text:
  case PageOp::TabbedText:
  case PageOp::TextInRect:
    if (op.text.isEmpty()) return {};
    return {textLine(document, op)};
  case PageOp::RotatedText: {
    if (op.text.isEmpty()) return {};
    QTransform turn;
    turn.translate(op.left, op.top);
    turn.rotate(-op.a / 10.0);
    const QRect line = textLine(document, PageOp{PageOp::Text, 0, 0, 0, 0, op.style, 0, 0, op.text});
    return {turn.mapRect(line)};
  }
  case PageOp::Picture: {
    const QImage& image = document.image(op.a);
    if (image.isNull()) return {};
    return {rounded(pictureArea(QRectF(op.rect()), image))};
  }
  case PageOp::Ean13: return {op.rect()};
  }
  return {};
}

} // namespace platform
