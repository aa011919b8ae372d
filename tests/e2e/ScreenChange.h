#pragma once

#include <QImage>

namespace e2e {

// How much `one` differs from `other`, as the mean difference of their grey levels (0 to 255);
// 255 when they cannot be compared (no picture, or two sizes).
double meanDifference(const QImage& one, const QImage& other);

// Whether `now` shows what `before` did, a caret's blink aside (two 32-bit pictures of one size).
bool showsAsBefore(const QImage& before, const QImage& now);

// Whether the button label in `label` shows white, as the label of a button that takes clicks
// does (greyed, it has no pixel that light): the draw controls light again once a number is shown.
bool labelLit(const QImage& screen, const QRect& label);

} // namespace e2e
