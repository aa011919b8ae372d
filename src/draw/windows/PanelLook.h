#pragma once

class QColor;
class QLabel;
class QWidget;

// The look the draw's screens give their panels and captions.
namespace draw {

// `widget` on a plain `colour`, its text white.
QWidget* filled(QWidget* widget, const QColor& colour);
// A new bold label, at `pointSize` when one is given.
QLabel* boldLabel(int pointSize = 0);

} // namespace draw
