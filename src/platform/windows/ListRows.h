#pragma once

#include <QStringList>

class QListWidget;

namespace platform {

// Brings the rows of `list` to `entries`, both in ascending order, by taking out the rows
// that are gone and putting in the new ones where they belong: after a few cards changed,
// a list of a whole game's cards is not filled anew. The rows that stay keep their
// selection. A list that changes for the most part is filled anew in one go.
void updateRows(QListWidget* list, const QStringList& entries);

} // namespace platform
