#pragma once

#include "shell/Takeover.h"
#include "shell/windows/copyprg.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class ShellServices;

// The takeover of earlier products' files: the list of what they left, the old and the
// new name, and the button that converts or copies the chosen file. The window stays
// open, its list and names unchanged, so the next file can follow at once.
class TFrmReprt : public QDialog {
  Q_OBJECT
public:
  // The conversions come from the layers that own the records written.
  TFrmReprt(ShellServices& services, shell::takeover::Conversion cards, shell::takeover::Conversion addresses,
            QWidget* parent = nullptr);

  QLabel* LblListe;
  QTreeWidget* sListView1; // type, file name, full path
  QLabel *LblAncNom, *LblNouvNom;
  QLineEdit* EdtAncNom;
  QLineEdit* EdtNouvNom; // at most 60 characters
  QPushButton* BtnValiderReprise;
  TFileCopy FileCopy1;

  void FormShow();
  void sListView1Click();
  void BtnValiderRepriseClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  ShellServices& services_;
  shell::takeover::Treatments treatments_;
  std::vector<shell::takeover::EarlierFile> files_;
};
