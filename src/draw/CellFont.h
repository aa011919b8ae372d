#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace draw {

// The font that draws `text` whole in a board cell of `cell` pixels: `wanted` when it fits,
// else the same face at the largest pixel size that does. The text keeps a tenth of the
// cell and four pixels on each side free, room for the cell's frame and the item margins,
// so a board never shows its numbers cut or elided whatever size the organiser chose.
QFont fontForCell(const QFont& wanted, const QSize& cell, const QString& text = QStringLiteral("88"));

} // namespace draw
