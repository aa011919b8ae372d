#pragma once

#include <QStringList>

#include <functional>

class QAbstractItemView;
class QListWidget;

namespace platform {

// Brings the rows of `list` to `entries`, both in ascending order, by taking out the rows
// that are gone and putting in the new ones where they belong: after a few cards changed,
// a list of a whole game's cards is not filled anew. The rows that stay keep their
// selection. A list that changes for the most part is filled anew in one go.
void updateRows(QListWidget* list, const QStringList& entries);

// What a list's handler follows: the row the list is on (a handler that shows or looks up
// that row), or the rows selected (a handler that counts or reads them).
enum class ListFollows { CurrentRow, Selection };

// Runs `handler` whenever what it follows changes, however the organiser changed it: a
// click, the arrow keys, Home/End, typing the start of an entry. Following the current row,
// it runs when the row changes, and again on a click on the row already current, whose card
// another list may have replaced since; a row that becomes current only because the rows under
// it were taken out is not shown. A handler that acts (moves cards, removes a number) stays on
// its click or button.
void followRows(QAbstractItemView* list, ListFollows what, std::function<void()> handler);

} // namespace platform
