/*
 * Paints a flow chart of the program's work into an image. It has a centred title, two column
 * headings, seven rounded boxes linked by arrows, and a boxed note at the foot, all worded from
 * the InterfaceTexts of the chosen language. Every position is in units of a fixed 728 x 546
 * canvas; the painter is scaled once, so the same coordinates fill an image `scale` times larger.
 * The boxes come from the kSteps table and are painted after the arrows, so each box's outline
 * lies over the tip of any arrow that reaches it.
 */
#include "shell/ProgramDiagram.h"

#include "shell/InterfaceTexts.h"
#include "texts/Plan.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

// One box of the chart: its rectangle in canvas units, the id of its text, and the base colour
// from which its fill gradient and border are derived.
struct Step {
  QRectF box;
  TextId text;
  QColor colour;
};

// One base colour for each group of steps: the start, the steps before the event, the steps during
// it, and the draw.
const QColor kStart(0x2E, 0x7D, 0x32);
const QColor kBefore(0x15, 0x65, 0xC0);
const QColor kDuring(0xE6, 0x51, 0x00);
const QColor kDraw(0x6A, 0x1B, 0x9A);

// The two roads, in the window's units: the game on top, the printed road on the left,
// the road of the evening on the right, the draw where they meet.
const Step kSteps[] = {
    {{234, 58, 260, 58}, texts::DiagramCreateGameStep, kStart},            // create a game
    {{40, 160, 270, 58}, texts::DiagramPrintInBulkStep, kBefore},          // print the cards
    {{40, 246, 270, 58}, texts::DiagramDistributeStep, kBefore},           // distribute them
    {{40, 332, 270, 58}, texts::DiagramIncludeProgressivelyStep, kBefore}, // put them in play
    {{418, 160, 270, 58}, texts::DiagramSellDuringEventStep, kDuring},     // sell them at the door
    {{418, 289, 270, 58}, texts::DiagramCardsInPlayAtOnce, kDuring},       // in play at once
    {{254, 420, 220, 50}, texts::DiagramDrawStep, kDraw},                  // the draw
};

// Draws the line, then a filled triangular head whose tip sits at `to`. `back` points from the tip
// towards `from`. A 10-unit copy of it, turned 25 degrees to each side of that direction, gives
// the head's two back corners. The head is filled with the pen's colour so that it matches the
// line.
void arrow(QPainter& painter, QPointF from, QPointF to) {
  painter.drawLine(from, to);
  const QLineF back(to, from);
  QLineF wing = back;
  wing.setLength(10);
  QPainterPath head;
  head.moveTo(to);
  wing.setAngle(back.angle() + 25);
  head.lineTo(wing.p2());
  wing.setAngle(back.angle() - 25);
  head.lineTo(wing.p2());
  head.closeSubpath();
  painter.fillPath(head, painter.pen().color());
}

// The midpoints of a box's top and bottom edges, which are where most arrows attach.
QPointF top(const QRectF& r) { return {r.center().x(), r.top()}; }
QPointF bottom(const QRectF& r) { return {r.center().x(), r.bottom()}; }

} // namespace

QImage programDiagram(bool english, qreal scale) {
  const InterfaceTexts& texts = InterfaceTexts::inLanguage(english);
  // The pixel size is the canvas size times `scale`, rounded by QSize. For example, scale 2.0
  // gives 1456 x 1092 pixels and scale 1.5 gives 1092 x 819. The gradient fill below covers every
  // pixel before anything else is drawn.
  QImage image(QSize(728, 546) * scale, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // From here on, coordinates are in canvas units. At scale 2, the canvas point (728, 546) lands
  // on pixel (1456, 1092).
  painter.scale(scale, scale);
  QLinearGradient ground(0, 0, 0, 546);
  ground.setColorAt(0, QColor(0xFA, 0xFB, 0xFD));
  ground.setColorAt(1, QColor(0xE8, 0xEE, 0xF6));
  painter.fillRect(QRectF(0, 0, 728, 546), ground);

  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(22);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0x1F, 0x2A, 0x44));
  painter.drawText(QRectF(0, 10, 728, 36), Qt::AlignCenter, texts.text(texts::FromNewGameToDraw));

  font.setPixelSize(13);
  font.setBold(false);
  painter.setFont(font);
  painter.setPen(QColor(0x44, 0x4C, 0x5C));
  painter.drawText(QRectF(44, 130, 270, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   texts.text(texts::DiagramBeforeEvent));
  painter.drawText(QRectF(414, 130, 270, 22), Qt::AlignRight | Qt::AlignVCenter,
                   texts.text(texts::DiagramDuringEvent));

  // The arrows pick boxes by their position in kSteps, so reordering the table changes which boxes
  // are linked.
  const auto& s = kSteps;
  painter.setPen(QPen(QColor(0x55, 0x5E, 0x70), 2));
  // Both arrows leave the first box 40 units in from its bottom corners. Box 0 spans x 234 to 494
  // with its bottom at y 116, so the arrows run from (274, 116) to (175, 160) and from (454, 116)
  // to (553, 160).
  arrow(painter, {s[0].box.left() + 40, s[0].box.bottom()}, top(s[1].box));
  arrow(painter, {s[0].box.right() - 40, s[0].box.bottom()}, top(s[4].box));
  arrow(painter, bottom(s[1].box), top(s[2].box));
  arrow(painter, bottom(s[2].box), top(s[3].box));
  arrow(painter, bottom(s[4].box), top(s[5].box));
  // The two columns meet on the draw box 30 units in from its corners, at (284, 420) and (444,
  // 420).
  arrow(painter, bottom(s[3].box), {s[6].box.left() + 30, s[6].box.top()});
  arrow(painter, bottom(s[5].box), {s[6].box.right() - 30, s[6].box.top()});

  font.setPixelSize(14);
  for (const Step& step : kSteps) {
    QLinearGradient fill(step.box.topLeft(), step.box.bottomLeft());
    fill.setColorAt(0, step.colour.lighter(125));
    fill.setColorAt(1, step.colour);
    painter.setPen(QPen(step.colour.darker(140), 1.5));
    painter.setBrush(fill);
    painter.drawRoundedRect(step.box, 10, 10);
    // Only the first and last steps are bold. They are picked by address, which works because
    // `step` is a reference into kSteps itself.
    font.setBold(&step == &kSteps[0] || &step == &kSteps[6]);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The step's text is centred in its box with no word wrap, so a long text runs past the box
    // edges rather than breaking.
    painter.drawText(step.box, Qt::AlignCenter, texts.text(step.text));
  }

  // The note spans x 40 to 688. Its text is inset 12 units at the sides and 4 units at top and
  // bottom, and is wrapped.
  const QRectF note(40, 486, 648, 48);
  painter.setPen(QPen(QColor(0xB0, 0x8A, 0x00), 1.5));
  painter.setBrush(QColor(0xFF, 0xF6, 0xD5));
  painter.drawRoundedRect(note, 8, 8);
  font.setPixelSize(12);
  font.setBold(false);
  painter.setFont(font);
  painter.setPen(QColor(0x4A, 0x3B, 0x00));
  painter.drawText(note.adjusted(12, 4, -12, -4), Qt::AlignCenter | Qt::TextWordWrap,
                   texts.text(texts::BothRoadsShareCardsNote));
  return image;
}

} // namespace shell
