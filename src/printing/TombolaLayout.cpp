/*
 * Draws raffle tickets four to a portrait page. `layoutTickets` hands each ticket number to
 * `layoutPortraitSlots`, and `drawTicket` draws one ticket shifted down by its slot's 6800 units.
 * Each ticket is an outer frame with a stub on the left and the ticket proper on the right, split
 * by a dotted line. The template texts and the number are printed on both parts.
 */
#include "printing/TombolaLayout.h"

#include "printing/LayoutPortraitSlots.h"

using platform::PageCanvas;

namespace printing::tombola {

namespace {

// Takes edges rather than a size, since the coordinates below are written as edges.
QRect tombolaBox(int left, int right, int top, int bottom) {
  return QRect(left, top, right - left, bottom - top);
}

} // namespace

// Y is the slot's vertical offset, and every coordinate adds it, so slot 2 draws 13600 units
// lower. Pen, brush, font and colour are reset first, because a ticket ends with other settings
// than it starts with.
void drawTicket(PageCanvas& canvas, const TombolaTemplate& t, const QString& number, int Y) {
  canvas.setPenColour(Qt::black);
  canvas.setPenWidth(platform::mm(0.5));
  canvas.setBrushClear();
  canvas.setFont(QStringLiteral("Arial"), 10, false);
  canvas.setFontColour(Qt::black);

  canvas.rectangle(tombolaBox(1100, 20500, Y + 1500, Y + 7700));
  canvas.rectangle(tombolaBox(5800, 20350, Y + 1650, Y + 7550));
  canvas.dottedLine(5650, Y + 1650, 5650, Y + 7550);
  canvas.rectangle(tombolaBox(1250, 5500, Y + 1650, Y + 7550));
  for (int y : {2400, 3600})
    canvas.line(7600, Y + y, 18500, Y + y);

  canvas.textRect(tombolaBox(6200, 20050, Y + 1800, Y + 2300), t.Organisateur);
  canvas.setFont(QStringLiteral("Arial"), 16, true);
  canvas.textRect(tombolaBox(6200, 20050, Y + 2350, Y + 3700), t.Titre);
  canvas.setFontSize(15);
  // The number goes twice: once in the stub box and once at the foot of the ticket.
  canvas.textRect(tombolaBox(2500, 4200, Y + 6800, Y + 7400), number);
  canvas.textRect(tombolaBox(6200, 8000, Y + 6800, Y + 7400), number);

  canvas.setFont(QStringLiteral("Arial"), 10, false);
  // The top and bottom of each of the five template lines, measured from Y.
  const int lines[5][2] = {{3750, 4250}, {4400, 4800}, {4950, 5350}, {5500, 5900}, {6050, 6450}};
  for (int i = 0; i < 5; ++i)
    canvas.textRect(tombolaBox(6200, 20050, Y + lines[i][0], Y + lines[i][1]), t.Ligne[i]);
  canvas.line(7600, Y + 6600, 18500, Y + 6600);

  canvas.setFontSize(8);
  // Beside the ticket's number, never over it.
  const QString indent(8, u' ');
  canvas.textRect(tombolaBox(8200, 20050, Y + 6750, Y + 7050), indent + t.PetiteLigne[0]);
  canvas.textRect(tombolaBox(8200, 20050, Y + 7150, Y + 7450), indent + t.PetiteLigne[1]);

  canvas.setFontSize(10);
  const int stubs[3][2] = {{1800, 2300}, {2500, 3000}, {3200, 3700}};
  for (int i = 0; i < 3; ++i)
    canvas.textRect(tombolaBox(1450, 5300, Y + stubs[i][0], Y + stubs[i][1]), t.Souche[i]); // inside the stub
  for (int y : {2400, 3100})
    canvas.line(2400, Y + y, 4400, Y + y);
  for (int y : {4400, 5200, 6000})
    canvas.line(1600, Y + y, 5200, Y + y);
}

void layoutTickets(platform::PageDocument& doc, const QStringList& Lst, const TombolaTemplate& texts,
                   const CardLayoutContext& context) {
  // Four slots per page, with slot * 6800 placing the tickets 6800 units apart; i indexes Lst.
  printing::cardlayout::layoutPortraitSlots(
      doc, int(Lst.size()), 4, context,
      [&](PageCanvas& canvas, int i, int slot) { drawTicket(canvas, texts, Lst[i], slot * 6800); });
}

} // namespace printing::tombola
