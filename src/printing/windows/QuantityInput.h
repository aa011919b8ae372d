#pragma once

#include <QObject>

#include <functional>
#include <optional>

class InterfaceTexts;
class QLineEdit;

// The key filter of a quantity input: backspace, the digits, ",", ".", "%" and "'" pass,
// any other typed character is dropped, Enter moves to the next control. `released`,
// when given, runs after each key release with the key's code.
class QuantityInput : public QObject {
public:
  explicit QuantityInput(QLineEdit* input, std::function<void(int key)> released = {});

  // The quantity typed, rounded to a whole number ("12,6" is 13); nullopt when the text
  // is not a number.
  static std::optional<int> value(const QString& text);
  // Refuses an empty quantity, "0" and a text that is not a positive number, each with its
  // message; the input then turns red and takes the focus. True when refused.
  static bool refuses(const InterfaceTexts& texts, QLineEdit* input);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QLineEdit* input_;
  std::function<void(int key)> released_;
};
