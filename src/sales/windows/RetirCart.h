#pragma once

#include <QDialog>
#include <QStringList>

class CardSelectionInputs;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ShellServices;

// The withdrawal: cards in play (distributed, sold or given by sheets) selected with the
// mouse or by range and series go back out of play, their holder forgotten.
class TfrmRetir : public QDialog {
public:
  explicit TfrmRetir(ShellServices& services, QWidget* parent = nullptr);

  void FormShow();
  void ComboBox1Change();
  void ChargtLB();
  void VerActSL();
  void Button1Click(); // the withdrawal, after a question

  QString nomf() const;
  QStringList selectedCards() const;

  QComboBox* ComboBox1;
  QListWidget* ListBox1;
  QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *gbl;
  QLabel *Label1, *Label2, *Label3;
  QLineEdit *Edit1, *Edit2, *Edit11;
  QPushButton *Button1, *Button4;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void showCount();
  void enableFields(bool enabled);

  ShellServices& services_;
  CardSelectionInputs* inputs_ = nullptr;
  QStringList ITG;
  bool opened_ = false;
};
