#pragma once

class QWidget;

namespace platform {

// Shows `note`, a message that blocks no window, above the window it is about (its parent) with
// the keyboard, and keeps it there whatever opens or closes in the same moment: a question the
// next key asked, mapped together with it or just after it, or that question answered, or the
// editor closed.
void showNoteOnTop(QWidget& note);

} // namespace platform
