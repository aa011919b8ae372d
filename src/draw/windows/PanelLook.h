#pragma once

#include <QStringList>

class QColor;
class QLabel;
class QWidget;

// The look the draw's screens give their panels and captions.
namespace draw {

// `widget` on a plain `colour`, its text white.
QWidget* filled(QWidget* widget, const QColor& colour);
// A new bold label, at `pointSize` when one is given.
QLabel* boldLabel(int pointSize = 0);
// Keeps `label` as wide as the widest of `texts` in its font, shown or hidden, so that the controls
// beside it keep their places whichever it shows.
void holdWidestOf(QLabel& label, const QStringList& texts);

} // namespace draw
