#pragma once

class QWindow;

namespace platform {

// Qt 6.4 tells a Wayland compositor the largest size of a window without the frame Qt draws
// around it, where the compositor counts the frame in. A box of fixed size then looks too large to
// mutter, which asks it for a smaller size it cannot take and holds its placement until the
// program answers: meanwhile the box shows at the desktop's 0,0, on whatever monitor stands there
// (the hall's, left of the desk or above it). As the window is drawn, this tells the compositor
// its largest size with the frame. Windows off Wayland, without a frame or a largest size, and
// windows that are no widget's are left alone.
void tellLargestSizeWithFrame(QWindow& window);

} // namespace platform
