#pragma once

#include <QLineEdit>

// A one-line field that takes no more characters than the file keeps for it.
inline QLineEdit* textInput(int maxLength) {
  auto* input = new QLineEdit;
  input->setMaxLength(maxLength);
  return input;
}
