#pragma once

#include "models/ModelEditor.h"

#include <QDialog>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ShellServices;

// The new-model dialog: the name of a model that does not exist yet, its orientation,
// paper, construction mode and game.
class TFrmCreationMdl : public QDialog {
  Q_OBJECT
public:
  explicit TFrmCreationMdl(ShellServices& services, QWidget* parent = nullptr);

  // The confirmed answers; nothing until the name was accepted.
  const std::optional<models::NewModelAnswers>& answers() const { return answers_; }

  QLabel* LblNom;
  QLineEdit* EdtNouveauCrNom;
  QGroupBox *GbxOrientation, *GbxFormat, *GbxGrbxChoixTypeCrt, *Gbx1;
  QRadioButton *RbtnPortrait, *RbtnPaysage, *RbtnA4, *RbtnA3, *RbtCarteCases, *RbtCasesCartes, *RbtLoto,
      *RbtBing;
  QPushButton* BtnValidCreation;

  void BtnValidCreationClick();

private:
  ShellServices& services_;
  std::optional<models::NewModelAnswers> answers_;
};
