/*
 * Filters the keys typed into a quantity field and reads its text as a rounded whole number. It
 * also checks a quantity before use, giving a message and leaving the field red and focused when
 * refused. The filter is installed on the line edit and parented to it, so it lives as long as the
 * field. `value` and `refuses` are static and work on any line edit.
 */
#include "printing/windows/QuantityInput.h"

#include "platform/Notices.h"
#include "platform/windows/ReaderFields.h"
#include "shell/InterfaceTexts.h"
#include "shell/MsgLang.h"
#include "texts/Common.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>
#include <optional>

QuantityInput::QuantityInput(QLineEdit* input, std::function<void(int key)> released)
    : QObject(input), input_(input), released_(std::move(released)) {
  input_->setMaxLength(4);
  input_->installEventFilter(this);
  platform::markNumberField(input_);
}

std::optional<int> QuantityInput::value(const QString& text) {
  bool number = false;
  // A comma reads as a decimal point, so "12,6" and "12.6" both give 12.6, which lround makes 13;
  // halves round away from zero (2.5 gives 3).
  const double v = QString(text).replace(u',', u'.').toDouble(&number);
  if (!number || !std::isfinite(v)) return std::nullopt;
  return int(std::lround(v));
}

bool QuantityInput::refuses(const InterfaceTexts& texts, QLineEdit* input) {
  const QString text = input->text();
  const std::optional<int> quantity = value(text);
  // The raw text is checked first, so only "0" gets its own message; "00", "0,4" (rounds to 0) and
  // "-3" fall to the invalid-number message.
  if (text.isEmpty() || text == QLatin1String("0"))
    platform::notices().messageBox(
        texts.text(text.isEmpty() ? texts::SpecifyQuantityToCreate : texts::QuantityMustNotBeZero),
        texts.text(texts::NoteTitle), platform::NoticeIcon::Warning);
  else if (!quantity || *quantity <= 0)
    MsgDlgLng(texts.text(texts::ProgramTitle), texts.text(texts::EnteredNumberInvalid), platform::mtError,
              {platform::mbOK});
  else
    return false;
  input->setStyleSheet(QStringLiteral("background: red"));
  input->setFocus();
  return true;
}

bool QuantityInput::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (QWidget* next = input_->nextInFocusChain()) next->setFocus(Qt::TabFocusReason);
      // Enter is swallowed so the line edit never sees it, and the focus moves on as Tab would
      // move it.
      return true;
    }
    const QString typed = key->text();
    if (typed.size() == 1 && typed[0].isPrint() && !typed[0].isDigit() &&
        !QStringLiteral(",.%'").contains(typed[0]))
      return true;
  } else if (event->type() == QEvent::KeyRelease && released_) {
    released_(static_cast<QKeyEvent*>(event)->key());
  }
  return QObject::eventFilter(watched, event);
}
