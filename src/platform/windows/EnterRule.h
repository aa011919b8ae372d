#pragma once

#include <QObject>

class QAbstractButton;

namespace platform {

// The desktop's rule for Enter (Return and the keypad's Enter), for every button of every window:
// - Enter acts on the control that has the focus: a focused push or tool button takes Enter as it
//   takes Space, once a press (a held key clicks once);
// - no button becomes a window's default by taking the focus or by being a dialog's first (Qt's
//   autoDefault), so an Enter that a list or a field does not use clicks nothing, unless the
//   window names a default (`setDefault`);
// - in a window that names a default, the focused push button shows as the default while it has
//   the focus, and the named one again once the focus leaves the buttons.
// A question thus answers with the button that has the focus, its default holding the focus as it
// opens. The rule watches each button itself, after the application's filters (the bar-code
// reader's), so a key a filter takes reaches no button.
class EnterRule final : public QObject {
public:
  // Puts `button` under the rule; the application object does it as each button is polished.
  void take(QAbstractButton& button);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
