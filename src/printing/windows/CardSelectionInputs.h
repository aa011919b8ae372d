#pragma once

#include <QObject>

#include <functional>

class QLineEdit;
class QListWidget;

// Ties the three inputs of a selecting window to its list: each typed character goes
// through the key filter (`VerNum`; Enter moves to the next control), and each key
// release applies the whole selection again (`VerActSL`). `afterEach` runs after each
// entry selected, for the windows that show a count.
class CardSelectionInputs : public QObject {
public:
  CardSelectionInputs(QLineEdit* first, QLineEdit* last, QLineEdit* series, QListWidget* list,
                      std::function<void()> afterEach = {});
  // Applies the three inputs to the list now.
  void VerActSL();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QLineEdit *first_, *last_, *series_;
  QListWidget* list_;
  std::function<void()> afterEach_;
};
