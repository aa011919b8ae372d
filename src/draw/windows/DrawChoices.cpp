/*
 * Connects a Yes/No radio pair so that whichever button becomes checked hands its answer, true or
 * false, to `store`.
 */
#include "draw/windows/DrawChoices.h"

#include <QRadioButton>

namespace draw {

void storeYesNo(QRadioButton* yes, QRadioButton* no, const std::function<void(bool)>& store) {
  for (auto [button, answer] : {std::pair{yes, true}, std::pair{no, false}})
    QObject::connect(button, &QRadioButton::toggled, button, [store, answer](bool on) {
      if (on) store(answer);
    });
}

} // namespace draw
