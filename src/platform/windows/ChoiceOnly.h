#pragma once

class QComboBox;

// A list the user chooses from with the mouse or the arrows only: a typed character would
// jump to another game, model or style.
void refuseTyping(QComboBox* list);
