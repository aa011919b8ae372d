#pragma once

#include "platform/MessageDialog.h"

#include <QDialog>

namespace platform {

// The width a window needs for the window manager to show `title` whole beside its icon and
// buttons: a short message must not cut its box's title.
int widthForTitle(const QString& title);

// The dialog window itself; exec() answers the modal result of the button pressed.
class MessageDialogWindow : public QDialog {
  Q_OBJECT
public:
  explicit MessageDialogWindow(const MessageDialog& dialog, QWidget* parent = nullptr);

  void reject() override; // Escape and the close box press the escape button

private:
  int escapeResult_;
};

} // namespace platform
