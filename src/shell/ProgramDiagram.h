#pragma once

#include <QImage>

// The picture that explains how the program's work flows, from a new game to the draw,
// drawn by the program in the interface language. Builds without any window.
namespace shell {

// 728 x 546 in the window's units, drawn at `scale` times that size.
QImage programDiagram(bool english, qreal scale = 2.0);

} // namespace shell
