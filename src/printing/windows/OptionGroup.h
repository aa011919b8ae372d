#pragma once

#include <QButtonGroup>
#include <QStringList>

#include <vector>

class QRadioButton;

// Options of which one at most is chosen, each giving a value. A click never leaves the group
// empty: only a value that no option has does.
class OptionGroup {
public:
  OptionGroup();
  void add(QRadioButton* button, const QString& value);
  QString value() const; // empty when none is chosen
  // Clears the group, then chooses the option of `value`, if one has it.
  void setValue(const QString& value);
  const std::vector<QRadioButton*>& buttons() const { return buttons_; }

private:
  QButtonGroup group_;
  std::vector<QRadioButton*> buttons_;
  QStringList values_;
};
