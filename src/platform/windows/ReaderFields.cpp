/*
 * Decides whether a line edit holds a number or free text: from a dynamic property set by
 * markNumberField(), from a spin-box parent, or from its validator.
 */
#include "platform/windows/ReaderFields.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QValidator>

namespace platform {

namespace {
constexpr char kNumberFieldProperty[] = "pellandraNumberField";
} // namespace

void markNumberField(QLineEdit* field) { field->setProperty(kNumberFieldProperty, true); }

FieldContent fieldContent(const QLineEdit* field) {
  if (!field) return FieldContent::Number; // a button, a list, a question: any code goes
  if (field->property(kNumberFieldProperty).toBool()) return FieldContent::Number;
  if (qobject_cast<const QAbstractSpinBox*>(field->parentWidget())) return FieldContent::Number;
  if (const QValidator* validator = field->validator()) {
    QString letter = QStringLiteral("a");
    // Probes the validator with a single letter, as if just typed; if it refuses it, the field
    // takes no letters.
    int position = 1;
    if (validator->validate(letter, position) == QValidator::Invalid) return FieldContent::Number;
  }
  return FieldContent::FreeText;
}

} // namespace platform
