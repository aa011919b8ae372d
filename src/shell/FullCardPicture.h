#pragma once

#include <QImage>

// The picture of a full card that the full-card pop-up shows: a 90-ball card whose fifteen
// numbers are all marked. Builds without any window.
namespace shell {

QImage fullCardPicture(int width);

} // namespace shell
