#pragma once

#include <QStringList>

class QBoxLayout;
class QColor;
class QLabel;
class QPushButton;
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
// Lets `button` be as narrow as its caption needs, below the width the style gives every button
// (80 px in Fusion): a short caption ("--", "+") leaves the room to the board on a small screen.
void fitToCaption(QPushButton& button);
// Breaks `row`, one of the rows of `rows`, before its item `at`: that item and those after it go
// on a new row right under it. A row of buttons too long for a small desk takes two.
void breakRow(QBoxLayout& rows, QBoxLayout& row, int at);

} // namespace draw
