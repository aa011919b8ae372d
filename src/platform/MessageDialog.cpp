/*
 * Maps each dialog button to its modal result through a table in the buttons' order.
 */
#include "platform/MessageDialog.h"

#include "platform/Notices.h"

namespace platform {

int modalResultOf(MsgDlgBtn button) {
  static constexpr int results[msgDlgButtonCount] = {
      mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone, mrClose};
  // Help's entry is mrNone, so it closes nothing.
  return results[button];
}

} // namespace platform
