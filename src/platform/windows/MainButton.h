#pragma once

class QPushButton;

namespace platform {

// The button that starts a window's main action (validate, withdraw, start the draw): at least
// `height` pixels tall and in bold, so that it stands out from the window's other buttons.
QPushButton* mainButton(int height);

} // namespace platform
