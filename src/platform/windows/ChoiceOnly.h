#pragma once

class QComboBox;

// A list the user chooses from with the mouse or the arrows only: a character typed into
// it, or into its open list, would jump to another game, model or style.
void refuseTyping(QComboBox* list);
