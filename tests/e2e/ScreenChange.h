#pragma once

#include <QImage>

namespace e2e {

// How much `one` differs from `other`, as the mean difference of their grey levels (0 to 255);
// 255 when they cannot be compared (no picture, or two sizes).
double meanDifference(const QImage& one, const QImage& other);

} // namespace e2e
