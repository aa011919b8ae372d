/*
 * Pairs each radio button with a value by position. `add` appends both together, so the n-th
 * button gives the n-th value to `value()` and `setValue()`.
 */
#include "printing/windows/OptionGroup.h"

#include <QRadioButton>

#include <algorithm>

OptionGroup::OptionGroup() { group_.setExclusive(true); }

void OptionGroup::add(QRadioButton* button, const QString& value) {
  group_.addButton(button);
  buttons_.push_back(button);
  values_ << value;
}

QString OptionGroup::value() const {
  // `checkedButton()` is null when no button is checked, and find never matches null, so the
  // result is then empty.
  const auto chosen = std::find(buttons_.begin(), buttons_.end(), group_.checkedButton());
  return chosen == buttons_.end() ? QString() : values_[int(chosen - buttons_.begin())];
}

void OptionGroup::setValue(const QString& value) {
  // An exclusive group keeps its chosen option: only a group let loose can be emptied.
  group_.setExclusive(false);
  for (QRadioButton* button : buttons_)
    button->setChecked(false);
  group_.setExclusive(true);
  const int index = values_.indexOf(value);
  if (index >= 0) buttons_[std::size_t(index)]->setChecked(true);
}
