#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>

// The program's own message dialog: a typed message with a set of buttons whose
// captions the caller chooses (the localized dialog answers in the language files'
// words, not the desktop's).
namespace platform {

// Dialog types, numbered 0 to 4 in this order.
enum MsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
// Buttons, numbered 0 to 11 in this order, which is also the order they are shown in.
enum MsgDlgBtn {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp,
  mbClose
};
constexpr int msgDlgButtonCount = 12;

// A set of buttons.
class MsgDlgButtons {
public:
  constexpr MsgDlgButtons() = default;
  constexpr MsgDlgButtons(std::initializer_list<MsgDlgBtn> buttons) {
    for (MsgDlgBtn b : buttons)
      bits_ |= std::uint16_t(1u << b);
  }
  constexpr bool has(MsgDlgBtn b) const { return bits_ & (1u << b); }
  constexpr bool operator==(const MsgDlgButtons&) const = default;

private:
  std::uint16_t bits_ = 0;
};

// The modal result a button closes the dialog with; Help closes nothing (0).
int modalResultOf(MsgDlgBtn button);

// Everything a message dialog shows, its texts already chosen.
struct MessageDialog {
  QString title;
  QString text;
  MsgDlgType type = mtInformation;
  MsgDlgButtons buttons;
  // Caption of each button; a null caption keeps the desktop's own word.
  std::array<QString, msgDlgButtonCount> captions;
  MsgDlgBtn defaultButton = mbOK; // what Enter presses
  MsgDlgBtn escapeButton = mbOK;  // what Escape and the close box press
  int helpContext = 0;
};

} // namespace platform
