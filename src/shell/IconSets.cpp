#include "shell/IconSets.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <initializer_list>

namespace shell::icons {

namespace {

// A closed outline of straight sides through `corners`.
void addOutline(QPainterPath& path, std::initializer_list<QPointF> corners) {
  path.addPolygon(QPolygonF(corners));
  path.closeSubpath();
}

// Every symbol is drawn in a box of 100 x 100 units.
QPainterPath shape(Glyph glyph) {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  switch (glyph) {
  case Glyph::NewGame: // a page with a folded corner and a plus
    addOutline(path, {{22, 8}, {62, 8}, {80, 26}, {80, 92}, {22, 92}});
    path.addRect(46, 44, 10, 34);
    path.addRect(34, 56, 34, 10);
    break;
  case Glyph::CreateCards: // a card with its grid of numbers
    path.addRoundedRect(8, 18, 84, 64, 8, 8);
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 4; ++column)
        path.addEllipse(QPointF(24 + column * 17.5, 34 + row * 16), 5, 5);
    break;
  case Glyph::Print: // a printer with its sheet
    path.addRect(28, 8, 44, 26);
    path.addRoundedRect(8, 34, 84, 36, 6, 6);
    path.addRect(26, 58, 48, 34);
    path.addRect(34, 70, 32, 4);
    path.addRect(34, 80, 24, 4);
    break;
  case Glyph::Distribution: // two people
    path.addEllipse(QPointF(34, 30), 14, 14);
    path.addEllipse(QPointF(68, 36), 12, 12);
    path.moveTo(8, 88);
    path.cubicTo(8, 50, 60, 50, 60, 88);
    path.closeSubpath();
    path.moveTo(50, 66);
    path.cubicTo(58, 50, 94, 50, 94, 88);
    path.lineTo(64, 88);
    path.cubicTo(64, 78, 58, 70, 50, 66);
    path.closeSubpath();
    break;
  case Glyph::Play: // the play triangle
    addOutline(path, {{24, 10}, {88, 50}, {24, 90}});
    break;
  case Glyph::View: // an eye
    path.moveTo(4, 50);
    path.quadTo(50, 2, 96, 50);
    path.quadTo(50, 98, 4, 50);
    path.closeSubpath();
    path.addEllipse(QPointF(50, 50), 18, 18);
    path.addEllipse(QPointF(50, 50), 8, 8);
    break;
  case Glyph::Message: // a screen with lines of text
    path.addRoundedRect(6, 12, 88, 60, 6, 6);
    path.addRect(16, 26, 68, 8);
    path.addRect(24, 42, 52, 8);
    path.addRect(44, 72, 12, 12);
    path.addRoundedRect(28, 84, 44, 8, 3, 3);
    break;
  case Glyph::Quit: // an open door and the way out
    path.addRect(12, 8, 44, 84);
    path.addEllipse(QPointF(46, 52), 4, 4);
    addOutline(path, {{60, 44}, {76, 44}, {76, 30}, {96, 50}, {76, 70}, {76, 56}, {60, 56}});
    break;
  case Glyph::Customise: // a painter's palette
    path.moveTo(50, 8);
    path.cubicTo(90, 8, 98, 40, 94, 56);
    path.cubicTo(90, 72, 70, 62, 66, 74);
    path.cubicTo(62, 90, 56, 94, 44, 92);
    path.cubicTo(14, 88, 4, 66, 6, 48);
    path.cubicTo(8, 24, 28, 8, 50, 8);
    path.closeSubpath();
    path.addEllipse(QPointF(30, 36), 8, 8);
    path.addEllipse(QPointF(52, 26), 8, 8);
    path.addEllipse(QPointF(74, 36), 8, 8);
    path.addEllipse(QPointF(28, 62), 8, 8);
    break;
  case Glyph::Delete: // a bin
    path.addRoundedRect(14, 16, 72, 12, 3, 3);
    path.addRect(40, 6, 20, 10);
    addOutline(path, {{20, 32}, {80, 32}, {74, 94}, {26, 94}});
    path.addRect(36, 42, 6, 42);
    path.addRect(58, 42, 6, 42);
    break;
  case Glyph::Rename: // a pencil on a line
    addOutline(path, {{70, 8}, {92, 30}, {36, 86}, {10, 92}, {16, 66}});
    addOutline(path, {{62, 16}, {84, 38}, {80, 42}, {58, 20}});
    break;
  case Glyph::Sale: // a banknote and a coin
    path.addRoundedRect(6, 22, 70, 44, 6, 6);
    path.addEllipse(QPointF(41, 44), 12, 12);
    path.addEllipse(QPointF(72, 70), 22, 22);
    path.addEllipse(QPointF(72, 70), 12, 12);
    break;
  case Glyph::Sheets: // a sheet of six cards
    path.addRect(18, 6, 64, 88);
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 2; ++column)
        path.addRect(25 + column * 27, 14 + row * 26, 23, 20);
    break;
  case Glyph::Poster: // a poster with its title and a slanted banner
    path.addRect(16, 4, 68, 92);
    path.addRect(26, 14, 48, 12);
    addOutline(path, {{26, 70}, {70, 36}, {76, 46}, {32, 80}});
    break;
  case Glyph::Raffle: // a ticket with its tear-off line
    path.addRoundedRect(4, 24, 92, 52, 6, 6);
    for (int dash = 0; dash < 4; ++dash)
      path.addRect(64, 30 + dash * 11, 4, 7);
    path.addEllipse(QPointF(34, 50), 13, 13);
    break;
  }
  return path;
}

// The colour each command is known by in the coloured sets.
QColor hue(Glyph glyph) {
  switch (glyph) {
  case Glyph::NewGame: return QColor(0x2E, 0x7D, 0x32);
  case Glyph::CreateCards: return QColor(0x15, 0x65, 0xC0);
  case Glyph::Print: return QColor(0x45, 0x5A, 0x64);
  case Glyph::Distribution: return QColor(0x6A, 0x1B, 0x9A);
  case Glyph::Play: return QColor(0xE6, 0x51, 0x00);
  case Glyph::View: return QColor(0x00, 0x83, 0x8F);
  case Glyph::Message: return QColor(0x28, 0x35, 0x93);
  case Glyph::Quit: return QColor(0xC6, 0x28, 0x28);
  case Glyph::Customise: return QColor(0xAD, 0x14, 0x57);
  case Glyph::Delete: return QColor(0xB7, 0x1C, 0x1C);
  case Glyph::Rename: return QColor(0xF9, 0xA8, 0x25);
  case Glyph::Sale: return QColor(0x00, 0x89, 0x7B);
  case Glyph::Sheets: return QColor(0x55, 0x8B, 0x2F);
  case Glyph::Poster: return QColor(0x5E, 0x35, 0xB1);
  case Glyph::Raffle: return QColor(0xEF, 0x6C, 0x00);
  }
  return Qt::black;
}

} // namespace

QImage draw(int set, Glyph glyph, int size, const QColor& ink) {
  Q_ASSERT(set >= 0 && set < kSets);
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 100.0, size / 100.0);
  const QPainterPath path = shape(glyph);
  const QColor colour = hue(glyph);
  switch (set) {
  case 0: // outline in one ink
    painter.setPen(QPen(ink, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    break;
  case 1: { // white symbol on a round badge
    QLinearGradient badge(0, 0, 0, 100);
    badge.setColorAt(0, colour.lighter(135));
    badge.setColorAt(1, colour.darker(115));
    painter.setPen(Qt::NoPen);
    painter.setBrush(badge);
    painter.drawEllipse(QRectF(2, 2, 96, 96));
    painter.translate(22, 22);
    painter.scale(0.56, 0.56);
    painter.setBrush(Qt::white);
    painter.drawPath(path);
    break;
  }
  default: { // coloured symbol, lit from above, with a dark edge
    QLinearGradient fill(0, 0, 0, 100);
    fill.setColorAt(0, colour.lighter(150));
    fill.setColorAt(1, colour);
    painter.setPen(QPen(colour.darker(160), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
    break;
  }
  }
  return image;
}

} // namespace shell::icons
