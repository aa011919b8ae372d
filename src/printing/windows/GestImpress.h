#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ShellServices;
class TMainForm;

// The card lists: for one game, its cards out of play or its cards in play with their
// holder, one line per card, previewed and printed through the list layout.
class TfrmImpress : public QDialog {
  Q_OBJECT
public:
  explicit TfrmImpress(ShellServices& services, QWidget* parent = nullptr);

  QComboBox* ComboBox1;
  QGroupBox* GroupBox1;
  QRadioButton *RadioButton1, *RadioButton2;
  QPushButton *Button1, *Button2;
  QLabel* StatusBar1;

  // Shows the laid-out print window modally; tests look at it instead.
  std::function<void(TMainForm&)> showPrintWindow;

  void FormShow();
  void Button1Click();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void MajCaptionNv();
  ShellServices& services_;
};
