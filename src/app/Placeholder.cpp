/*
 * Builds an empty 480 by 320 dialog, named and titled with the given class name.
 */
#include "app/Placeholder.h"

std::unique_ptr<QDialog> makePlaceholder(const QString& className, QWidget* parent) {
  auto window = std::make_unique<QDialog>(parent);
  window->setObjectName(className);
  window->setWindowTitle(className);
  window->resize(480, 320);
  return window;
}
