#pragma once

#include <QStringList>

class QComboBox;

// A list the user chooses from with the mouse or the arrows only: a character typed into
// it, or into its open list, would jump to another game, model or style.
void refuseTyping(QComboBox* list);
// The entries of `list`, in its order.
QStringList listedItems(const QComboBox* list);
