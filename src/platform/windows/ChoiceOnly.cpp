#include "printing/windows/ChoiceOnly.h"

#include <QComboBox>
#include <QKeyEvent>

namespace {

class TypedCharacters : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const QString text = static_cast<QKeyEvent*>(event)->text();
      if (!text.isEmpty() && text[0].isPrint()) return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

} // namespace

void refuseTyping(QComboBox* list) { list->installEventFilter(new TypedCharacters(list)); }
