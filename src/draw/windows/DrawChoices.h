#pragma once

#include <functional>

class QRadioButton;

namespace draw {

// A Yes/No pair of radio buttons that stores its answer through `store` when either becomes
// selected.
void storeYesNo(QRadioButton* yes, QRadioButton* no, const std::function<void(bool)>& store);

} // namespace draw
