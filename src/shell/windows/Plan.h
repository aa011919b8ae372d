#pragma once

#include <QDialog>

class QLabel;
class QStackedLayout;
class ShellServices;

// The program diagram: one picture, in the interface language, of how work flows from a
// new game to the draw.
class TfrmPlan : public QDialog {
  Q_OBJECT
public:
  explicit TfrmPlan(ShellServices& services, QWidget* parent = nullptr);

  QLabel* Image1; // French
  QLabel* Image2; // English

  void FormShow();

protected:
  void showEvent(QShowEvent* event) override;

private:
  ShellServices& services_;
  QStackedLayout* stack_;
};
