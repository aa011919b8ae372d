#include "models/windows/AAPresCartEnrgSous.h"

#include "models/ModelNames.h"
#include "platform/Notices.h"
#include "shell/Services.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmModeleEnrgSous::TFrmModeleEnrgSous(ShellServices& services, const QString& current, QWidget* parent)
    : QDialog(parent), services_(services) {
  setObjectName(QStringLiteral("FrmModeleEnrgSous"));
  const bool en = services.english();
  setWindowTitle(en ? QStringLiteral("Model name") : QStringLiteral("Nom du modèle"));
  LblAncienNom = new QLabel(
      en ? QStringLiteral("Name of the model ...") : QStringLiteral("Nom du modèle de base ..."), this);
  LblNouveauNom = new QLabel(
      en ? QStringLiteral("Name of the new model") : QStringLiteral("Nom du nouveau Modèle"), this);
  EdtAncienNom = new QLineEdit(current, this);
  EdtAncienNom->setReadOnly(true);
  EdtNouveauNom = new QLineEdit(this);
  EdtNouveauNom->setMaxLength(30);
  EdtNouveauNom->setMinimumWidth(280);
  BtnCreationModele =
      new QPushButton(en ? QStringLiteral("Create the model") : QStringLiteral("Créer le modèle"), this);
  BtnCreationModele->setDefault(true);
  auto* form = new QFormLayout;
  form->addRow(LblAncienNom, EdtAncienNom);
  form->addRow(LblNouveauNom, EdtNouveauNom);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(BtnCreationModele, 0, Qt::AlignRight);
  connect(BtnCreationModele, &QPushButton::clicked, this, &TFrmModeleEnrgSous::BtnCreationModeleClick);
}

void TFrmModeleEnrgSous::BtnCreationModeleClick() {
  const models::NameCheck check = models::checkSaveAsName(EdtNouveauNom->text());
  if (check.refusal != models::NameRefusal::None) {
    platform::notices().showMessage(models::nameRefusalMessage(check, services_));
    return;
  }
  name_ = check.name;
  accept();
}
