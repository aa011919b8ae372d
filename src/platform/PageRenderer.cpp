#include "platform/PageRenderer.h"

#include "platform/Ean13.h"
#include "platform/PageInk.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <cmath>
#include <optional>

namespace platform {

namespace {

QPen pagePen(const PageStyle& style, Qt::PenStyle penStyle = Qt::SolidLine) {
  QPen pen(style.pen, std::max(1, style.penWidth), penStyle, Qt::SquareCap, Qt::MiterJoin);
  return pen;
}

void drawTabbed(QPainter& painter, const PageOp& op, const QFontMetricsF& metrics) {
  double x = op.left;
  const double baseline = op.top + metrics.ascent();
  const QStringList parts = op.text.split(u'\t');
  for (int i = 0; i < parts.size(); ++i) {
    if (i > 0) x = nextTabStop(int(std::ceil(x)), op.a, op.b);
    painter.drawText(QPointF(x, baseline), parts[i]);
    x += metrics.horizontalAdvance(parts[i]);
  }
}

// Each character of `text` centred in its cell, where a centred drawText would set it, but
// all in one glyph run: a PDF then holds one text object for them rather than one each, and
// no character is laid out on its own.
void drawCentredGlyphs(QPainter& painter, const QFont& font, const QString& text,
                       const QList<QRectF>& cells) {
  const QRawFont raw = QRawFont::fromFont(font);
  const QList<quint32> glyphs = raw.glyphIndexesForString(text);
  const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
  QList<QPointF> positions;
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    const QRectF& cell = cells[i];
    positions.append(QPointF(cell.x() + (cell.width() - advances[i].x()) / 2,
                             cell.y() + (cell.height() - raw.ascent() - raw.descent()) / 2 + raw.ascent()));
  }
  QGlyphRun run;
  run.setRawFont(raw);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.drawGlyphRun(QPointF(0, 0), run);
}

void drawEan13(QPainter& painter, const PageOp& op) {
  const QString bars = ean13::modules(op.text);
  if (bars.isEmpty()) return;
  painter.save();
  // A turned symbol reads from the bottom of its rectangle up.
  if (op.b == 900) {
    painter.translate(op.left, op.bottom);
    painter.rotate(-90);
  } else {
    painter.translate(op.left, op.top);
  }
  const double m = op.a;
  const double left = ean13::kBarsLeft * m;
  const double cut = ean13::shortenedBy(op.b == 900 ? op.right - op.left : op.bottom - op.top, m);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  // Guard bars (start, centre, end) reach down into the line of digits. A shortened symbol
  // loses the height from its bars, so the raised digits stay as clear of them as at full height.
  const auto guard = [](int i) { return i < 3 || (i >= 45 && i < 50) || i >= 92; };
  // All bars in one fill: a PDF then holds one path per symbol rather than one per bar.
  QList<QRectF> filled;
  for (int i = 0; i < bars.size();) {
    if (bars[i] != u'1') {
      ++i;
      continue;
    }
    int j = i;
    while (j < bars.size() && bars[j] == u'1' && guard(j) == guard(i))
      ++j;
    const double height = (guard(i) ? ean13::kGuardHeight : ean13::kBarHeight) * m - cut;
    filled.append(QRectF(left + i * m, 0, (j - i) * m, height));
    i = j;
  }
  painter.drawRects(filled);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(std::max(1, int(ean13::kDigitHeight * m * 0.9)));
  font.setBold(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  painter.setPen(Qt::black);
  // The first digit before the bars, six under each half, the ">" after them.
  const double top = ean13::kDigitTop * m - cut, height = ean13::kDigitHeight * m;
  QList<QRectF> cells{QRectF(0, top, ean13::kBarsLeft * m - m, height)};
  for (int half : {3, 50})
    for (int i = 0; i < 6; ++i)
      cells.append(QRectF(left + (half + 7 * i) * m, top, 7 * m, height));
  cells.append(QRectF(left + 96 * m, top, 6 * m, height));
  drawCentredGlyphs(painter, font, op.text + u'>', cells);
  painter.restore();
}

void drawPicture(QPainter& painter, const PageOp& op, const QImage& image) {
  painter.drawImage(pictureArea(QRectF(op.rect()), image), image);
}

} // namespace

void renderPage(const PageDocument& document, int index, QPainter& painter, const QRectF& target) {
  if (index < 0 || index >= document.pageCount()) return;
  const Page& page = document.page(index);
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / page.size.width(), target.height() / page.size.height());
  painter.setClipRect(QRect(QPoint(0, 0), page.size));
  painter.setTransform(page.toPaper(), true);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  int current = -1;
  QFont font;
  std::optional<QFontMetricsF> metrics;
  for (const PageOp& op : page.ops) {
    const PageStyle& style = document.style(op.style);
    if (op.style != current) {
      current = op.style;
      font = pageQFont(style.font);
      metrics.emplace(font);
    }
    const QRectF rect(op.left, op.top, op.right - op.left, op.bottom - op.top);
    switch (op.kind) {
    case PageOp::Rectangle: {
      // The outline lies inside the rectangle: a thick frame never spills over its neighbours.
      const double inset = std::max(1, style.penWidth) / 2.0;
      painter.setPen(pagePen(style));
      painter.setBrush(style.brushClear ? QBrush(Qt::NoBrush) : QBrush(style.brush));
      painter.drawRect(rect.adjusted(inset, inset, -inset, -inset));
      break;
    }
    case PageOp::FillRect: painter.fillRect(rect, style.brush); break;
    case PageOp::Line:
    case PageOp::DottedLine:
      painter.setPen(pagePen(style, op.kind == PageOp::Line ? Qt::SolidLine : Qt::DotLine));
      painter.drawLine(QPointF(op.left, op.top), QPointF(op.right, op.bottom));
      break;
    case PageOp::Text:
      painter.setFont(font);
      painter.setPen(style.font.colour);
      painter.drawText(QPointF(op.left, op.top + metrics->ascent()), op.text);
      break;
    case PageOp::TextInRect:
      painter.setFont(font);
      painter.setPen(style.font.colour);
      painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, op.text);
      break;
    case PageOp::TabbedText:
      painter.setFont(font);
      painter.setPen(style.font.colour);
      drawTabbed(painter, op, *metrics);
      break;
    case PageOp::RotatedText:
      painter.save();
      painter.setFont(font);
      painter.setPen(style.font.colour);
      painter.translate(op.left, op.top);
      painter.rotate(-op.a / 10.0);
      painter.drawText(QPointF(0, metrics->ascent()), op.text);
      painter.restore();
      break;
    case PageOp::Picture: drawPicture(painter, op, document.image(op.a)); break;
    case PageOp::Ean13: drawEan13(painter, op); break;
    }
  }
  painter.restore();
}

QImage renderPageImage(const PageDocument& document, int index, double dpi) {
  if (index < 0 || index >= document.pageCount()) return {};
  const QSize units = document.page(index).size;
  const QSize pixels(int(std::lround(units.width() / 2540.0 * dpi)),
                     int(std::lround(units.height() / 2540.0 * dpi)));
  QImage image(pixels, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
  image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
  QPainter painter(&image);
  renderPage(document, index, painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return image;
}

} // namespace platform
