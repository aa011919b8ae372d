#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class ShellServices;
namespace shell::settings {
class Text;
}

// The sound dialog of the draw screens: the counter sound (tried with "Test") and the
// voice of the French numbers. Every choice is stored as it is made; there is no cancel.
class TFrmSon : public QDialog {
  Q_OBJECT
public:
  explicit TFrmSon(ShellServices& services, QWidget* parent = nullptr);

  QString OrigineDde = QStringLiteral("LT"); // "LT" 90-ball draw, "BNG" 75-ball draw

  QGroupBox *GroupBox1, *GroupBox2;
  QComboBox* CbxChoixEffSon;
  QPushButton *BtnDemoSon, *BtnOk;
  QRadioButton *RbtnVoixMasculine, *RbtnVoixFeminine, *RbtnVoixAlterne;

  void FormShow();

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  const shell::settings::Text& voiceSetting() const;
  const shell::settings::Text& soundSetting() const;
  ShellServices& services_;
};
