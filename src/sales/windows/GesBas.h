#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class ShellServices;

// The players bases: creates, selects and deletes the base files of the Adresses folder.
// The distribution window shows it and takes the base chosen with "SELECT".
class TfrmGesBAs : public QDialog {
public:
  explicit TfrmGesBAs(ShellServices& services, QWidget* parent = nullptr);

  void FormInitial();         // empties the name field and lists the bases
  void CreationListeAdress(); // the bases, in the shared order
  void Button1Click();        // new base
  void Button3Click();        // select: closes the window with the chosen base
  void Button2Click();        // delete the chosen base (to the trash)

  QString folder() const;
  // The base chosen by "SELECT" (its file name), empty when none was.
  const QString& selectedBase() const { return selected_; }

  QListWidget* ListBox1;
  QLineEdit* Edit1;
  QPushButton *Button1, *Button2, *Button3;
  QGroupBox* GroupBox1;

protected:
  void showEvent(QShowEvent* event) override;

private:
  ShellServices& services_;
  QString selected_;
};
