/*
 * Paints a row of seven-segment digits with QPainter. The setters store the value, the digit count
 * and the colours and ask for a repaint, and setStyleName() copies one of the named colour sets
 * from kStyles. paintEvent() sizes the digits to the widget, takes each character's segment bits
 * from segmentsOf() and fills every segment, lit or unlit, with a hexagon from segment().
 */
#include "platform/windows/SevenSegmentDisplay.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace platform {

namespace {

// One named colour set: the lit and unlit segment colours and the ground, which setStyleName()
// turns into QColor values.
struct Style {
  const char* name;
  QRgb lit, unlit, background;
};

// Each style is a mood of its name: a colour pair for the segments on a matching ground.
constexpr std::array<Style, 22> kStyles = {{
    {"AfricaSunset", 0xFFB347, 0x5A3210, 0x2B1406}, {"Classic", 0xFF2020, 0x3A0808, 0x0C0C0C},
    {"CleanWhite", 0x202020, 0xE4E4E4, 0xFAFAFA},   {"Clever", 0x33CCFF, 0x10333F, 0x061418},
    {"Cosmic", 0xC77DFF, 0x2E1A47, 0x10061E},       {"DarkNight", 0x9FB4D0, 0x1E2430, 0x0A0D14},
    {"DeepFire", 0xFF5A1F, 0x4A1405, 0x1A0602},     {"Disco", 0xFF3CAC, 0x3F0F2B, 0x14040E},
    {"Eco", 0x7CCB3E, 0x24401A, 0x0D1A08},          {"Future", 0x00F5D4, 0x0B3D36, 0x031412},
    {"IceColdZone", 0xBDEBFF, 0x274150, 0x0B1A22},  {"iStyle", 0x1E90FF, 0xD6E6F5, 0xF2F6FA},
    {"Mechanical", 0xE0E0E0, 0x3A3A3A, 0x1A1A1A},   {"Military", 0xB5C26A, 0x343A1E, 0x1B1E10},
    {"Red", 0xFF0000, 0x400000, 0x000000},          {"Retro", 0xFFB000, 0x3D2A00, 0x141000},
    {"ShiningDark", 0xFFFFFF, 0x2A2A2A, 0x000000},  {"SilverBlur", 0x404A55, 0xB9C2CC, 0xD9DEE3},
    {"Smart", 0x00B0FF, 0x0D2C3A, 0x061218},        {"SportCar", 0xFFD500, 0x3A3000, 0x121212},
    {"White", 0xFFFFFF, 0x505050, 0x202020},        {"YellowSubmarine", 0x1A1A1A, 0xE6CF4A, 0xFFE14D},
}};

// Segments: 0 top, 1 upper right, 2 lower right, 3 bottom, 4 lower left, 5 upper left, 6 middle.
constexpr std::array<int, 10> kDigits = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// One segment as a long hexagon from `a` to `b`, `t` thick.
QPainterPath segment(QPointF a, QPointF b, qreal t) {
  // Half the thickness, pointing along the segment; dividing by at least 1 keeps a segment of zero
  // length from dividing by zero.
  const QPointF along = (b - a) / std::max<qreal>(1, QLineF(a, b).length()) * (t / 2);
  // Turning along by 90 degrees gives the half-thickness sideways, so the body is t wide.
  const QPointF across(-along.y(), along.x());
  QPainterPath path;
  // The ends come to points at a and b, tapering over t/2, so neighbouring segments meet at a
  // slant instead of overlapping.
  path.moveTo(a);
  path.lineTo(a + along + across);
  path.lineTo(b - along + across);
  path.lineTo(b);
  path.lineTo(b - along - across);
  path.lineTo(a + along - across);
  path.closeSubpath();
  return path;
}

} // namespace

SevenSegmentDisplay::SevenSegmentDisplay(QWidget* parent) : QWidget(parent) {}

void SevenSegmentDisplay::setValue(const QString& value) {
  if (value_ == value) return;
  value_ = value;
  update();
}

void SevenSegmentDisplay::setDigitCount(int count) {
  // At least one digit, so paintEvent() never divides by a count of zero.
  digitCount_ = std::max(1, count);
  update();
}

void SevenSegmentDisplay::setLitColour(const QColor& colour) {
  lit_ = colour;
  update();
}

void SevenSegmentDisplay::setUnlitColour(const QColor& colour) {
  unlit_ = colour;
  update();
}

void SevenSegmentDisplay::setBackgroundColour(const QColor& colour) {
  background_ = colour;
  update();
}

void SevenSegmentDisplay::setTransparent(bool transparent) {
  transparent_ = transparent;
  update();
}

const QStringList& SevenSegmentDisplay::styleNames() {
  // Built once, in the table's order, and shared by every caller.
  static const QStringList names = [] {
    QStringList list;
    for (const Style& style : kStyles)
      list.append(QString::fromLatin1(style.name));
    return list;
  }();
  return names;
}

bool SevenSegmentDisplay::setStyleName(const QString& name) {
  for (const Style& style : kStyles) {
    // An unknown name returns false and leaves the colours and style name as they were. A known
    // one also turns transparency off, so its background shows.
    if (name != QLatin1String(style.name)) continue;
    styleName_ = name;
    lit_ = QColor(style.lit);
    unlit_ = QColor(style.unlit);
    background_ = QColor(style.background);
    transparent_ = false;
    update();
    return true;
  }
  return false;
}

int SevenSegmentDisplay::segmentsOf(QChar c) {
  // Bit s of the result lights segment s, as paintEvent() reads it. A minus lights only the
  // middle, and spaces and any other character light none.
  if (c >= u'0' && c <= u'9') return kDigits[static_cast<std::size_t>(c.unicode() - u'0')];
  if (c == u'-') return 0x40;
  return 0;
}

QSize SevenSegmentDisplay::sizeHint() const { return {digitCount_ * 60, 100}; }

void SevenSegmentDisplay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!transparent_) painter.fillRect(rect(), background_);

  // Digits keep the proportions of a real display and sit centred in the widget.
  const qreal margin = std::min(width(), height()) * 0.06;
  // Example: a 300 by 100 widget gives margin 6, height 88, a digit width of about 49 and a gap of
  // about 11, so four digits take 230 of 288 px and fit.
  const qreal height = this->height() - 2 * margin;
  qreal digitWidth = height * 0.56;
  const qreal gap = digitWidth * 0.22;
  const qreal available = width() - 2 * margin;
  // When there are too many digits for the width, each digit gets narrower while the gap stays as
  // the height set it; eight digits in that example shrink to about 26 px.
  if (digitCount_ * digitWidth + (digitCount_ - 1) * gap > available)
    digitWidth = (available - (digitCount_ - 1) * gap) / digitCount_;
  const qreal total = digitCount_ * digitWidth + (digitCount_ - 1) * gap;
  const qreal thick = std::max<qreal>(2, digitWidth * 0.18);
  const qreal skew = digitWidth * 0.08; // a slight lean to the right
  // Keeps the last digitCount_ characters and pads on the left: 12345 in four digits shows 2345,
  // and 7 shows three blanks and then 7.
  const QString shown = value_.right(digitCount_).rightJustified(digitCount_, u' ');

  painter.setPen(Qt::NoPen);
  for (int i = 0; i < digitCount_; ++i) {
    const qreal left = (width() - total) / 2 + i * (digitWidth + gap);
    const qreal top = margin;
    const auto at = [&](qreal x, qreal y) { // x, y in 0..1 of the digit's box
      // The skew shifts the top of the box right by skew and leaves the bottom where it is.
      return QPointF(left + x * digitWidth + (1 - y) * skew, top + y * height);
    };
    // Half the thickness as a fraction of the box, so segment ends can be set in from its edges.
    const qreal h = thick / 2 / digitWidth, v = thick / 2 / height;
    // Horizontal segments are set in 1.6 half-thicknesses from the sides, and the verticals split
    // around the middle, leaving a small gap where segments meet.
    const std::array<std::pair<QPointF, QPointF>, 7> ends = {{
        {at(h * 1.6, v), at(1 - h * 1.6, v)},
        {at(1 - h, v * 1.6), at(1 - h, 0.5 - v * 0.6)},
        {at(1 - h, 0.5 + v * 0.6), at(1 - h, 1 - v * 1.6)},
        {at(h * 1.6, 1 - v), at(1 - h * 1.6, 1 - v)},
        {at(h, 0.5 + v * 0.6), at(h, 1 - v * 1.6)},
        {at(h, v * 1.6), at(h, 0.5 - v * 0.6)},
        {at(h * 1.6, 0.5), at(1 - h * 1.6, 0.5)},
    }};
    const int lit = segmentsOf(shown.at(i));
    for (int s = 0; s < 7; ++s) {
      // Unlit segments are drawn too, in the unlit colour, as on a real display.
      painter.setBrush((lit >> s) & 1 ? lit_ : unlit_);
      painter.drawPath(
          segment(ends[static_cast<std::size_t>(s)].first, ends[static_cast<std::size_t>(s)].second, thick));
    }
  }
}

} // namespace platform
