#pragma once

#include "shell/ExImp.h"
#include "shell/windows/copyprg.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class ShellServices;

// Export of one game to a chosen folder, and import of a game file into the games folder.
class TfrmExpVx : public QDialog {
  Q_OBJECT
public:
  // `kindOf` tells a game file's kind from its header (the games layer reads it).
  TfrmExpVx(ShellServices& services, shell::exchange::GameKindReader kindOf, QWidget* parent = nullptr);

  QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4;
  QComboBox* ComboBox1; // the games; keys are dropped, a game is picked from the list
  QLabel* Label1;       // the export folder
  QLabel* Label2;       // the file to import
  QPushButton *Button1, *Button2, *Button3, *Button4;
  TFileCopy FileCopy1;

  // The desktop's pickers; tests answer them. Empty when cancelled.
  std::function<QString(const QString& title)> chooseFolder;
  std::function<QString()> chooseFile;

  void FormShow();
  void Button1Click(); // export
  void Button2Click(); // export folder
  void Button3Click(); // file to import
  void Button4Click(); // import

protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override; // FormClose: the main window lists the games again

private:
  void MajCaptionNv();
  ShellServices& services_;
  shell::exchange::GameKindReader kindOf_;
};
