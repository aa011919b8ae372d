/*
 * Records pages as lists of drawing operations and keeps the tables they share: styles, images and
 * bar codes waiting for a place. begin opens the first page with the printer's edge and
 * orientation. newPage and endDoc first fit the finished page to its paper (keepInkOffTheEdge) and
 * then place its codes (placeCodes); codes come second because they are placed inside that fit.
 * Every canvas call goes through add, which drops the operation when no document is open and
 * stores the style as an index. Text is measured with Qt font metrics on fonts sized in page
 * units, cached by font and by text.
 */
#include "platform/PageDocument.h"

#include "platform/Ean13.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace platform {

// A point is 1/72 inch and an inch is 2540 units, so 8 pt is 282.2, rounded to 282 units.
int pointsToUnits(double points) { return int(std::lround(points * 2540.0 / 72.0)); }

int nextTabStop(int x, int width, int origin) {
  // A width of zero or less has no grid, so x comes back unchanged rather than a stop after it.
  if (width <= 0) return x;
  // Floor division, so positions left of the origin fall on the same grid.
  const long long offset = (long long)x - origin;
  // For x = -5, width 10, origin 0: k = -((5 + 9) / 10) = -1, so the stop is 0. For x = 10, k = 1,
  // so the stop is 20: a position already on a stop moves to the next one.
  long long k = offset >= 0 ? offset / width : -((-offset + width - 1) / width);
  return int(origin + (k + 1) * width);
}

PageDocument::PageDocument(PrinterSetup& printer) : printer_(printer) {}

namespace {

// The offset that puts [from, to] (scaled) inside [low, high] with the least move from `offset`.
double offsetIntoBand(double offset, double from, double to, double low, double high) {
  // The start is checked first, so a scaled range wider than the band is aligned to the band's low
  // side.
  if (from + offset < low) return low - from;
  if (to + offset > high) return high - to;
  return offset;
}

} // namespace

QTransform Page::toPaper() const {
  // An empty frame is the paper itself. A frame no larger than the page in either direction is
  // drawn as it is.
  const bool frameFits =
      frame.isEmpty() || (frame.width() <= size.width() && frame.height() <= size.height());
  // The identity transform: frame units are paper units.
  if (frameFits && inkOverEdge.isEmpty()) return {};
  double scale = 1, dx = 0, dy = 0;
  if (!frameFits) {
    // Uniform scale and centring. For example, a 21000 by 29700 frame on 21590 by 27940 paper
    // gives scale min(1.028, 0.9407) = 0.9407, dx = (21590 - 19755) / 2 ≈ 917 and dy = 0.
    scale = std::min(double(size.width()) / frame.width(), double(size.height()) / frame.height());
    dx = (size.width() - frame.width() * scale) / 2;
    dy = (size.height() - frame.height() * scale) / 2;
  }
  if (!inkOverEdge.isEmpty()) {
    // A hundredth of a millimetre more, so that rounding never leaves the ink on the edge.
    const int edge = this->edge + 1;
    const QRectF band = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(edge, edge, -edge, -edge);
    const QRectF ink(inkOverEdge);
    // fitted never exceeds scale, so this step only shrinks. The ink box must fit the band once it
    // is multiplied by fitted.
    const double fitted = std::min({scale, band.width() / ink.width(), band.height() / ink.height()});
    // Shrunk about the centre of the frame as placed, then moved into the band.
    const QSizeF placed = (frame.isEmpty() ? QSizeF(size) : QSizeF(frame)) * scale;
    // Adding half of the size lost keeps the centre of the placed frame where it was.
    dx += placed.width() * (1 - fitted / scale) / 2;
    dy += placed.height() * (1 - fitted / scale) / 2;
    scale = fitted;
    // The ink is scaled by the new scale, and the offsets move only as far as needed to bring it
    // inside the band.
    dx = offsetIntoBand(dx, ink.left() * scale, (ink.left() + ink.width()) * scale, band.left(),
                        band.left() + band.width());
    dy = offsetIntoBand(dy, ink.top() * scale, (ink.top() + ink.height()) * scale, band.top(),
                        band.top() + band.height());
  }
  return QTransform(scale, 0, 0, scale, dx, dy);
}

bool PageDocument::beginDoc() { return begin(printer_.paper(), {}); }

bool PageDocument::beginDoc(QSize portraitPaper) { return begin(portraitPaper, {}); }

bool PageDocument::beginDocOnA4() { return begin(printer_.paper(), kA4); }

// Each beginDoc variant lands here. An empty frame means the page is drawn for the paper itself.
bool PageDocument::begin(QSize portraitPaper, QSize portraitFrame) {
  if (open_) return false;
  // Drops the pages, styles, images and code places of any earlier document.
  clear();
  paper_ = portraitPaper;
  frame_ = portraitFrame;
  // Edge and orientation are read from the printer once per document, and every page of the
  // document carries this edge.
  edge_ = printer_.edge();
  orientation_ = printer_.orientation();
  open_ = true;
  // The page's size, no operations, its oriented frame, no ink over the edge, no code cards, and
  // the document's edge.
  pages_.push_back(Page{pageSize(), {}, orientedFrame(), {}, {}, edge_});
  canvas_.resetStyle();
  return true;
}

// frame_ is kept portrait and is transposed for a landscape page.
QSize PageDocument::orientedFrame() const {
  if (frame_.isEmpty()) return pageSize();
  return orientation_ == Orientation::Portrait ? frame_ : frame_.transposed();
}

void PageDocument::newPage() {
  if (!open_) return;
  // Both steps work on pages_.back(), so they must run before the next page is appended.
  keepInkOffTheEdge();
  placeCodes();
  pages_.push_back(Page{pageSize(), {}, orientedFrame(), {}, {}, edge_});
  canvas_.resetStyle();
}

void PageDocument::endDoc() {
  // Ending a document that is not open only leaves it closed.
  if (open_) {
    keepInkOffTheEdge();
    placeCodes();
  }
  open_ = false;
}

void PageDocument::clear() {
  open_ = false;
  pages_.clear();
  styles_.clear();
  images_.clear();
  pendingCodes_.clear();
  // Forgets the cached code places, so a new document never reuses places found for an earlier
  // one.
  placed_ = {};
  codesLeftOut_ = 0;
}

void PageDocument::setOrientation(Orientation orientation) {
  // begin overwrites both orientation and paper, so these settings only affect pageSize until the
  // next begin.
  if (!open_) orientation_ = orientation;
}

void PageDocument::setPaper(QSize portraitSize) {
  if (!open_) paper_ = portraitSize;
}

QSize PageDocument::pageSize() const {
  return orientation_ == Orientation::Portrait ? paper_ : paper_.transposed();
}

int PageDocument::styleIndex(const PageStyle& style) {
  // Layouts draw long runs in a few alternating styles (a card's frame, texts and cells):
  // comparing with the last few keeps the table small in the number of cards.
  const int newest = int(styles_.size()) - 1;
  // Only the last eight entries are compared. A style last used further back is stored again under
  // a new index.
  for (int i = newest; i >= 0 && i > newest - 8; --i)
    if (styles_[std::size_t(i)] == style) return i;
  styles_.push_back(style);
  return newest + 1;
}

void PageCanvas::setFont(const QString& family, double points, bool bold) {
  style_.font.family = family;
  style_.font.points = points;
  style_.font.bold = bold;
}

void PageCanvas::add(PageOp::Kind kind, int l, int t, int r, int b, QString text, int a, int bArg) {
  // Nothing is recorded while no document is open. The style index is taken now, so later style
  // changes leave this operation as it is.
  if (!document_.open_) return;
  const int style = document_.styleIndex(style_);
  document_.pages_.back().ops.push_back(PageOp{kind, l, t, r, b, style, a, bArg, std::move(text)});
}

void PageCanvas::rectangle(const QRect& r) {
  add(PageOp::Rectangle, r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}
void PageCanvas::fillRect(const QRect& r) {
  add(PageOp::FillRect, r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}
void PageCanvas::line(int x1, int y1, int x2, int y2) { add(PageOp::Line, x1, y1, x2, y2); }
void PageCanvas::dottedLine(int x1, int y1, int x2, int y2) { add(PageOp::DottedLine, x1, y1, x2, y2); }
void PageCanvas::textRect(const QRect& r, const QString& text) { textRect(r, text, r.width()); }

void PageCanvas::textRect(const QRect& r, const QString& text, int widest) {
  const double points = style_.font.points;
  // Room is never negative, and never wider than the box.
  const int room = std::max(0, std::min(widest, r.width()));
  QString shown = text;
  double width = advance(text);
  if (width > room) {
    // Widths grow with the size, so the first guess is close; half points settle it.
    style_.font.points = std::max(kSmallestPoints, std::floor(points * room / width * 2) / 2);
    while (style_.font.points > kSmallestPoints && advance(text) > room)
      style_.font.points -= 0.5;
    width = advance(text);
    if (width > room) {
      // Elided at the reduced size, which is still in style_, so the recorded operation carries
      // that size too.
      shown = metrics().elidedText(text, Qt::ElideRight, room);
      width = advance(shown);
    }
  }
  // a holds the measured width rounded up, which PageInk uses instead of measuring again.
  add(PageOp::TextInRect, r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), shown,
      int(std::ceil(width)));
  // Restores the caller's size, so a shrunk text does not shrink the texts that follow.
  style_.font.points = points;
}
void PageCanvas::tabbedText(int x, int y, const QString& text, int tabWidth, int tabOrigin) {
  add(PageOp::TabbedText, x, y, x, y, text, tabWidth, tabOrigin);
}
void PageCanvas::rotatedText(int x, int y, const QString& text, int angleTenths) {
  add(PageOp::RotatedText, x, y, x, y, text, angleTenths);
}
void PageCanvas::picture(const QRect& r, const QImage& image) {
  if (!document_.open_ || image.isNull()) return;
  // A picture repeated on every page is kept once, however many pages show it.
  auto& images = document_.images_;
  // Images with the same cacheKey share one entry.
  const auto same = std::find_if(images.begin(), images.end(),
                                 [&](const QImage& held) { return held.cacheKey() == image.cacheKey(); });
  // Taken before any push_back, so for a new image it is the index the image is about to get.
  const int index = int(same - images.begin());
  if (same == images.end()) images.push_back(image);
  add(PageOp::Picture, r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), {}, index);
}
void PageCanvas::ean13(int left, int top, const QString& digits13, int moduleWidth, const QRect& card) {
  if (!document_.open_) return;
  const int width = int(std::lround(ean13::kSymbolWidth * moduleWidth));
  const int height = int(std::lround(ean13::kSymbolHeight * moduleWidth));
  add(PageOp::Ean13, left, top, left + width, top + height, digits13, moduleWidth);
  // The operation's index is valid because the document is open and add has just appended it. A
  // code drawn without a card stays where it was drawn.
  if (!card.isNull()) document_.pendingCodes_.push_back({document_.pages_.back().ops.size() - 1, card});
}

PageCanvas::MeasuredFont& PageCanvas::measured() const {
  constexpr std::size_t kKept = 16;
  for (MeasuredFont& held : measured_)
    if (held.font == style_.font) return held;
  // The first font measured is the first dropped, together with its cached widths; fonts are not
  // reordered when used.
  if (measured_.size() == kKept) measured_.erase(measured_.begin());
  measured_.push_back({style_.font, QFontMetricsF(pageQFont(style_.font)), {}});
  return measured_.back();
}

const QFontMetricsF& PageCanvas::metrics() const { return measured().metrics; }

double PageCanvas::advance(const QString& text) const {
  constexpr qsizetype kKeptWidths = 4096;
  MeasuredFont& held = measured();
  const auto known = held.widths.constFind(text);
  if (known != held.widths.cend()) return *known;
  const double width = held.metrics.horizontalAdvance(text);
  // At most 4096 widths are kept per font. Beyond that, texts are measured each time but not
  // stored.
  if (held.widths.size() < kKeptWidths) held.widths.insert(text, width);
  return width;
}

int PageCanvas::textHeight(const QString& text) const {
  // The height of a line of the font, as the text output measures it, whatever the text.
  Q_UNUSED(text);
  return int(std::ceil(metrics().height()));
}

int PageCanvas::textWidth(const QString& text) const {
  // Not cached, and rounded up, unlike advance.
  return int(std::ceil(metrics().horizontalAdvance(text)));
}

int PageCanvas::textAscent() const { return int(std::ceil(metrics().ascent())); }

QFont pageQFont(const PageFont& font) {
  // The substitution is registered once, on the first call.
  static const bool substituted = [] {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    return true;
  }();
  Q_UNUSED(substituted);
  QFont q(font.family);
  // Pixel size in page units, at least 1. The canvas, the ink reader and the renderer all build
  // their fonts here, so measuring and painting use the same font setup.
  q.setPixelSize(std::max(1, pointsToUnits(font.points)));
  q.setBold(font.bold);
  q.setHintingPreference(QFont::PreferNoHinting);
  q.setKerning(false);
  return q;
}

} // namespace platform
