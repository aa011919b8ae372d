/*
 * Asks for a new model's name and four two-way choices, and keeps them only once the name passes.
 * The constructor builds a name field of at most 30 characters and four groups from `pair`, then
 * captions them and wires the button. The click checks the name against the model store. When it
 * fails, the refusal is shown and the dialog stays open; otherwise the name and the choices, coded
 * as short strings, go into `answers_` before accepting.
 */
#include "models/windows/AAPresCartCreation.h"

#include "models/ModelNames.h"
#include "platform/Notices.h"
#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "texts/AAPresCartCreation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Both buttons share the group as parent, so Qt makes them exclusive. The first starts checked, so
// each group always has an answer and its default is the first choice.
QGroupBox* pair(QWidget* parent, QRadioButton*& first, QRadioButton*& second) {
  auto* group = new QGroupBox(parent);
  first = new QRadioButton(group);
  second = new QRadioButton(group);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(first);
  layout->addWidget(second);
  first->setChecked(true);
  return group;
}
} // namespace

TFrmCreationMdl::TFrmCreationMdl(ShellServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
  setObjectName(QStringLiteral("FrmCreationMdl"));
  setWindowTitle(services.text(texts::NewModelTitle));
  LblNom = new QLabel(services.text(texts::NewModelNameLabel), this);
  EdtNouveauCrNom = new QLineEdit(this);
  EdtNouveauCrNom->setMaxLength(30);
  GbxOrientation = pair(this, RbtnPortrait, RbtnPaysage);
  GbxFormat = pair(this, RbtnA4, RbtnA3);
  // Models are laid out on A4 sheets only.
  RbtnA3->setEnabled(false);
  GbxGrbxChoixTypeCrt = pair(this, RbtCarteCases, RbtCasesCartes);
  Gbx1 = pair(this, RbtLoto, RbtBing);
  // For one version value of the services the bingo choice is hidden, leaving Loto, checked by
  // `pair`, as the only game.
  RbtBing->setVisible(services.VERSION_VYQ_ZWK != QLatin1String("VYQ"));
  BtnValidCreation = new QPushButton(this);

  auto* name = new QHBoxLayout;
  name->addWidget(LblNom);
  name->addWidget(EdtNouveauCrNom, 1);
  auto* groups = new QGridLayout;
  groups->addWidget(GbxOrientation, 0, 0);
  groups->addWidget(GbxFormat, 0, 1);
  groups->addWidget(GbxGrbxChoixTypeCrt, 1, 0);
  groups->addWidget(Gbx1, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(name);
  layout->addLayout(groups);
  layout->addWidget(BtnValidCreation, 0, Qt::AlignRight);

  const Caption captions[] = {
      {BtnValidCreation, texts::NewModelSaveContinue},
      {GbxOrientation, texts::NewModelOrientation},
      {RbtnPortrait, texts::NewModelPortrait},
      {RbtnPaysage, texts::NewModelLandscape},
      {GbxFormat, texts::NewModelPageSize},
      {RbtnA3, texts::NewModelA3},
      {RbtnA4, texts::NewModelA4},
      {GbxGrbxChoixTypeCrt, texts::NewModelCardType},
      {RbtCarteCases, texts::NewModelCardToBoxes},
      {RbtCasesCartes, texts::NewModelBoxesToCard},
      {Gbx1, texts::NewModelGame},
      {RbtLoto, texts::NewModelLoto},
      {RbtBing, texts::NewModelBingo},
  };
  applyCaptions(services, captions);
  connect(BtnValidCreation, &QPushButton::clicked, this, &TFrmCreationMdl::BtnValidCreationClick);
}

void TFrmCreationMdl::BtnValidCreationClick() {
  const models::PresModelStore store(services_, services_);
  const models::NameCheck check = models::checkNewModelName(EdtNouveauCrNom->text(), store);
  // A refused name shows its message and returns with the dialog open and `answers_` still empty,
  // so the name can be corrected.
  if (check.refusal != models::NameRefusal::None) {
    platform::notices().showMessage(models::nameRefusalMessage(check, services_));
    return;
  }
  models::ModelWide wide;
  // Each code follows from whether the second button is checked: portrait, card-first Loto on A4
  // gives Port, A4, 1, LT. With A3 disabled, the user can only leave A4, so paper comes out A4.
  wide.orientation = RbtnPaysage->isChecked() ? QStringLiteral("Pays") : QStringLiteral("Port");
  wide.paper = RbtnA3->isChecked() ? QStringLiteral("A3") : QStringLiteral("A4");
  wide.mode = RbtCasesCartes->isChecked() ? QStringLiteral("2") : QStringLiteral("1");
  wide.kind = RbtBing->isChecked() ? QStringLiteral("BNG") : QStringLiteral("LT");
  answers_ = models::NewModelAnswers{check.name, wide};
  accept();
}
