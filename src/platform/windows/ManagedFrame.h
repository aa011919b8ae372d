#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QWindow;

namespace platform {

// A top-level window and the frame its X11 window manager drew around it, in the X server's own
// pixels, as the server tells them now.
struct ManagedFrame {
  QRect contents;
  QMargins frame;
  QRect whole() const { return contents.marginsAdded(frame); }
};

// Whether an X11 window manager frames the program's windows and tells each its frame: not on a
// Wayland desktop (XWayland's included, whose compositor places its windows itself), not off X11.
bool framesToldByWindowManager();

// Runs `answered` once the window manager has handled every request this program sent before
// (moves and sizes asked while it was busy included), unless `window` went meanwhile. Nothing
// runs where framesToldByWindowManager() is false, or while the manager never answers.
void afterWindowManager(QWindow& window, std::function<void()> answered);

// Where `window` and the frame its manager told stand now; none before a frame is told.
std::optional<ManagedFrame> managedFrame(const QWindow& window);

// Asks the window manager to put the contents of `window` at `contents`, in server pixels.
void placeManaged(QWindow& window, const QRect& contents);

// Asks an X11 window manager (mutter's through Xwayland as well) to take back the attention it
// asked for `window`, as it does for a window it maps without the keyboard under the one that has
// it (GNOME's "is ready" notice).
void withdrawAttention(QWindow& window);

} // namespace platform
