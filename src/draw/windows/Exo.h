#pragma once

#include "shell/Texts.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class ShellServices;
class TMainForm;

// The result-list window: the result lists of a game, printed as written (summary) or
// with each winning card and its holder (detailed), and deleted to the trash.
class TfrmEditRes : public QDialog {
  Q_OBJECT
public:
  explicit TfrmEditRes(ShellServices& services, QWidget* parent = nullptr);

  QComboBox* ComboBox1;
  QListWidget* ListBox1;
  QGroupBox* GroupBox1;
  QRadioButton *RadioButton1, *RadioButton2;
  QPushButton *Button1, *Button2, *Button3;

  // Shows the laid-out print window modally; tests look at it instead.
  std::function<void(TMainForm&)> showPrintWindow;

  void FormShow();
  void CreationListeCarte();
  void Button1Click();
  void Button2Click();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void MajCaptionNv();
  void CreationListeCarteCbx();
  // The chosen result list's name; empty (with the message of `noSelection`) when none is.
  QString chosenList(TextId noSelection);
  ShellServices& services_;
};
