#pragma once

class QWidget;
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

// Mutter 43 takes a new Wayland window's first frame at the scale of the output at the desktop's
// 0,0 before it places the window. Where that output's scale is larger than that of the monitor
// the window opens on (a 200 % hall above or left of the desk), the window is enlarged so;
// enlarged beyond its monitor's free area, it is pushed onto the output at 0,0 and keeps that
// scale, drawn twice too large across both monitors. Such a window (a dialog or main window about
// to show, natively on Wayland) comes first at a size that fits its monitor even so, its controls
// squeezed, and takes back its own size and least size once the compositor has shown it and given
// it the keyboard, or as it is hidden: it has the squeezed size only until it is shown.
void openSmallForTheFirstScale(QWidget& window);

} // namespace platform
