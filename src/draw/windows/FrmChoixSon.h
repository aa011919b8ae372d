#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class ShellServices;

// The sound dialog of the draw screens: the counter sound that rolls with each number and
// the voice of the French numbers. Every choice is stored as it is made.
class TFrmSon : public QDialog {
  Q_OBJECT
public:
  explicit TFrmSon(ShellServices& services, QWidget* parent = nullptr);

  QString OrigineDde = QStringLiteral("LT"); // "LT" 90 balls, "BNG" 75 balls; set before showing

  QGroupBox *GroupBox1, *GroupBox2;
  QComboBox* CbxChoixEffSon;
  QPushButton *BtnDemoSon, *BtnOk;
  QRadioButton *RbtnVoixMasculine, *RbtnVoixFeminine, *RbtnVoixAlterne;

  void FormShow();

protected:
  void showEvent(QShowEvent* event) override;

private:
  QString voiceSetting() const; // `ChxTypeVoixNum` or `UChxTypeVoixNum`
  QString soundSetting() const; // `InfoSon` or `UInfoSon`
  QString soundFolder() const;
  ShellServices& services_;
};
