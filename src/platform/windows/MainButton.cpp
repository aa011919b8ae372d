/*
 * Makes a new parentless push button, at least the given height tall, in bold.
 */
#include "platform/windows/MainButton.h"

#include <QPushButton>

namespace platform {

QPushButton* mainButton(int height) {
  auto* button = new QPushButton;
  button->setMinimumHeight(height);
  QFont bold = button->font();
  bold.setBold(true);
  button->setFont(bold);
  return button;
}

} // namespace platform
