#pragma once

#include "platform/ScanDetector.h"

class QLineEdit;

// What a field holds, for the bar-code reader in a window that names no free-text field of its
// own: a number or a card selection, where any code typed is taken out, or free text (a name,
// a card's or raffle's text, a message line), where a person's digits stay as typed.
namespace platform {

// Marks `field` as holding a number or a card selection.
void markNumberField(QLineEdit* field);
// A number box's field, a field that refuses letters or one marked holds a number; any other
// free text.
FieldContent fieldContent(const QLineEdit* field);

} // namespace platform
