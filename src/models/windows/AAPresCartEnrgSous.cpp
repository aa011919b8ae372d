/*
 * Asks for the name under which the model being edited is saved, with the current name shown
 * read-only above it. The click checks the typed name alone, then asks the model store to refuse a
 * base model's name. Only a name passing both is kept in `name_` before the dialog is accepted.
 */
#include "models/windows/AAPresCartEnrgSous.h"

#include "models/ModelNames.h"
#include "models/PresModelStore.h"
#include "platform/Notices.h"
#include "shell/Services.h"
#include "texts/AAPresCartEnrgSous.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmModeleEnrgSous::TFrmModeleEnrgSous(ShellServices& services, const QString& current, QWidget* parent)
    : QDialog(parent), services_(services) {
  setObjectName(QStringLiteral("FrmModeleEnrgSous"));
  setWindowTitle(services.text(texts::SaveAsModelTitle));
  LblAncienNom = new QLabel(services.text(texts::SaveAsBaseModelName), this);
  LblNouveauNom = new QLabel(services.text(texts::SaveAsNewModelName), this);
  EdtAncienNom = new QLineEdit(current, this);
  EdtAncienNom->setReadOnly(true);
  EdtNouveauNom = new QLineEdit(this);
  EdtNouveauNom->setMaxLength(30);
  EdtNouveauNom->setMinimumWidth(280);
  BtnCreationModele = new QPushButton(services.text(texts::SaveAsCreateModel), this);
  auto* form = new QFormLayout;
  form->addRow(LblAncienNom, EdtAncienNom);
  form->addRow(LblNouveauNom, EdtNouveauNom);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(BtnCreationModele, 0, Qt::AlignRight);
  connect(BtnCreationModele, &QPushButton::clicked, this, &TFrmModeleEnrgSous::BtnCreationModeleClick);
  // The name is what the dialog asks for: typing goes there at once.
  EdtNouveauNom->setFocus();
}

void TFrmModeleEnrgSous::BtnCreationModeleClick() {
  // The name is checked from its text alone, without the store. A refusal shows its message and
  // keeps the dialog open with the name still typed.
  const models::NameCheck check = models::checkSaveAsName(EdtNouveauNom->text());
  if (check.refusal != models::NameRefusal::None) {
    platform::notices().showMessage(models::nameRefusalMessage(check, services_));
    return;
  }
  // A base model is never replaced: refused here, the typed name stays for a new try.
  if (models::PresModelStore(services_, services_).refuseBase(check.name)) return;
  name_ = check.name;
  accept();
}
