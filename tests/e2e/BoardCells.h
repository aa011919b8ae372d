#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

// The number boards as a person sees them: a grid of light cells, one per number, read from a
// screenshot. Cells are found as same-sized light rectangles, so the test needs no knowledge of
// the layout code, only of what the screen shows.
namespace e2e {

// Light rectangles of about the same size inside `area`, in reading order (rows top to bottom);
// only the group of `count` cells is answered, else nothing.
QList<QRect> findCells(const QImage& screen, const QRect& area, int count);

// The colour of a cell away from its text: its top-left inner corner.
QColor cellColour(const QImage& screen, const QRect& cell);
bool isDrawnColour(const QColor& colour); // lime or yellow, as the boards light drawn numbers
// How many of `cells` the screen shows drawn.
int drawnCells(const QImage& screen, const QList<QRect>& cells);

// Height of the dark ink inside a cell, in pixels. A number drawn whole stands as tall as its
// digits; an elided one ("…") is only a row of dots.
int inkHeight(const QImage& screen, const QRect& cell);

} // namespace e2e
