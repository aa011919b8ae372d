#pragma once

#include "platform/Notices.h"

namespace platform {

// Qt message boxes, the program's own message dialog and the desktop's file picker.
Notices& messageBoxNotices();

} // namespace platform
