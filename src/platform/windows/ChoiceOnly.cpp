#include "platform/windows/ChoiceOnly.h"

#include <QAbstractItemView>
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

void refuseTyping(QComboBox* list) {
  auto* filter = new TypedCharacters(list);
  list->installEventFilter(filter);
  // The open list is a view of its own, which searches its entries as keys are typed.
  list->view()->installEventFilter(filter);
}

QStringList listedItems(const QComboBox* list) {
  QStringList names;
  for (int i = 0; i < list->count(); ++i)
    names << list->itemText(i);
  return names;
}
