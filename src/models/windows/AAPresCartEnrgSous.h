#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class ShellServices;

// The save-as dialog: the name under which the model being edited is saved.
class TFrmModeleEnrgSous : public QDialog {
  Q_OBJECT
public:
  TFrmModeleEnrgSous(ShellServices& services, const QString& current, QWidget* parent = nullptr);

  // The accepted name; empty until confirmed.
  const QString& name() const { return name_; }

  QLabel *LblAncienNom, *LblNouveauNom;
  QLineEdit *EdtAncienNom, *EdtNouveauNom;
  QPushButton* BtnCreationModele;

  void BtnCreationModeleClick();

private:
  ShellServices& services_;
  QString name_;
};
