#pragma once

#include <QString>

class QRadioButton;

namespace draw {

// A Yes/No pair of radio buttons that stores "O" or "N" in `setting` when either becomes
// selected.
void storeYesNo(QRadioButton* yes, QRadioButton* no, const QString& setting);

} // namespace draw
