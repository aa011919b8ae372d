#pragma once

#include "platform/ScanDetector.h"

class QLineEdit;

// What a field holds, for the bar-code reader in every window, those that take codes included:
// a number or a card selection, where any code typed is taken out, or free text (a name, a
// phone number, an address, a search, a card's or raffle's text, a banner or message line),
// where a person's digits stay as typed. Free text is what a field holds unless it says
// otherwise, so that a new field keeps what a person types; a field made for a number or a card
// selection says so here, as it is made.
namespace platform {

// Marks `field` as holding a number or a card selection.
void markNumberField(QLineEdit* field);
// A number box's field, a field that refuses letters or one marked holds a number; no field (a
// button, a list, a question has the focus) takes any code too; any other holds free text.
FieldContent fieldContent(const QLineEdit* field);

} // namespace platform
