#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QLineEdit;
class QListWidget;

// Ties the three inputs of a selecting window to its list: each typed character goes
// through the key filter (`VerNum`; Enter moves to the next control), and each key
// release applies the whole selection again (`VerActSL`). `afterEach` runs after each
// entry selected and after a selection is put back, for the windows that show a count.
class CardSelectionInputs : public QObject {
public:
  CardSelectionInputs(QLineEdit* first, QLineEdit* last, QLineEdit* series, QListWidget* list,
                      std::function<void()> afterEach = {});
  // Applies the three inputs to the list now.
  void VerActSL();
  // The list's selection as it is now, for a reader's digits that turn out to be a code: the
  // function answered puts it back, once the fields hold again what they held then, and
  // applies them again if what they hold was not applied yet when it was kept (a key's
  // release that came after the code's first digit).
  std::function<void()> keepSelection();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QLineEdit *first_, *last_, *series_;
  QListWidget* list_;
  std::function<void()> afterEach_;
  QStringList applied_{QString(), QString(), QString()}; // the inputs as `VerActSL` last read them
};
