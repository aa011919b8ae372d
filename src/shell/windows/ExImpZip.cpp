/*
 * Backs up the whole data root into a folder and restores a chosen backup, in two sections of one
 * dialog. The backup folder is remembered in the settings as soon as it is picked and shown again
 * on each show, while the restore path is cleared each time. Starting either action hands the
 * label's text to shell::backup, and the backup also gets the moment of the click.
 */
#include "shell/windows/ExImpZip.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "shell/ExImpZip.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "shell/windows/TransferSections.h"
#include "texts/ExImp.h"

#include <QDateTime>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// A group holding a titled path label over a row of buttons.
QGroupBox* section(QWidget* parent, QGroupBox* pathBox, QLabel* path, QPushButton* browse,
                   QPushButton* start) {
  // The path label goes inside the given group box, and that box becomes the content of the
  // section returned.
  shell::windows::fillPathBox(pathBox, path);
  // Selectable so the organiser can copy the path shown, though it cannot be edited.
  path->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return shell::windows::transferSection(parent, pathBox, browse, start);
}

} // namespace

TfrmExp::TfrmExp(ShellServices& services, QWidget* parent)
    : QDialog(parent), chooseFolder([this](const QString& title) {
        return QFileDialog::getExistingDirectory(this, title, platform::userDocumentsFolder());
      }),
      chooseFile([this] { return QFileDialog::getOpenFileName(this, {}, platform::userDocumentsFolder()); }),
      services_(services) {
  setObjectName(QStringLiteral("frmExp"));
  sGroupBox2 = new QGroupBox;
  sGroupBox4 = new QGroupBox;
  LblCheminSauvgFrm = new QLabel;
  LblLocaRestaur = new QLabel;
  BtnParcourirSvg = new QPushButton;
  BtnLanctSauvg = new QPushButton;
  BtnParcourirRestaur = new QPushButton;
  BtnLanctRestaur = new QPushButton;
  // sGroupBox2 and sGroupBox4 stay reachable as members because the caption table gives them their
  // own titles.
  sGroupBox1 = section(this, sGroupBox2, LblCheminSauvgFrm, BtnParcourirSvg, BtnLanctSauvg);
  sGroupBox3 = section(this, sGroupBox4, LblLocaRestaur, BtnParcourirRestaur, BtnLanctRestaur);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sGroupBox1);
  layout->addWidget(sGroupBox3);
  layout->addStretch();
  resize(620, 330);

  connect(BtnParcourirSvg, &QPushButton::clicked, this, &TfrmExp::BtnParcourirSvgClick);
  connect(BtnLanctSauvg, &QPushButton::clicked, this, &TfrmExp::BtnLanctSauvgClick);
  connect(BtnParcourirRestaur, &QPushButton::clicked, this, &TfrmExp::BtnParcourirRestaurClick);
  connect(BtnLanctRestaur, &QPushButton::clicked, this, &TfrmExp::BtnLanctRestaurClick);
  MajCaptionNv();
}

void TfrmExp::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only shows the program asks for reload the folder and clear the restore path; restoring the
  // window from minimised keeps them.
  if (!event->spontaneous()) FormShow();
}

void TfrmExp::MajCaptionNv() {
  setWindowTitle(services_.text(texts::RestoreBackupTitle));
  const Caption captions[] = {
      {sGroupBox1, texts::FullDataBackupGroup},     {BtnLanctSauvg, texts::StartBackupButton},
      {BtnParcourirSvg, texts::BrowseBackupFolder}, {sGroupBox2, texts::BackupFolderGroup},
      {sGroupBox3, texts::RestoreBackupGroup},      {BtnParcourirRestaur, texts::BrowseBackupToRestore},
      {BtnLanctRestaur, texts::StartRestoreButton}, {sGroupBox4, texts::BackupToRestoreGroup},
  };
  applyCaptions(services_, captions);
}

void TfrmExp::FormShow() {
  MajCaptionNv();
  // Read each show, so a folder picked in an earlier session appears without browsing again.
  LblCheminSauvgFrm->setText(shell::settings::BackupFolder.read());
  LblLocaRestaur->clear();
}

void TfrmExp::SauvRegistreFichSauvegarde(const QString& LocaS) { shell::settings::BackupFolder.write(LocaS); }

void TfrmExp::BtnParcourirSvgClick() {
  const QString folder = chooseFolder(QStringLiteral("Choisissez le dossier de sauvegarde."));
  if (!folder.isEmpty()) {
    LblCheminSauvgFrm->setText(folder);
    // Written straight away, not on close, so the next backup and the next show use it even if the
    // dialog is then dismissed.
    SauvRegistreFichSauvegarde(folder);
  }
  if (!platform::folderExists(folder))
    platform::notices().messageBox(QStringLiteral("Pas de répertoire en sélection ..."),
                                   QStringLiteral("Logiciel Tessmar..."), platform::NoticeIcon::Information);
}

void TfrmExp::BtnLanctSauvgClick() {
  // The time is read when the button is pressed, not when the dialog opened.
  shell::backup::PrepaLanctSauvegardePpal(services_, services_, LblCheminSauvgFrm->text(),
                                          QDateTime::currentDateTime());
}

void TfrmExp::BtnParcourirRestaurClick() {
  const QString file = chooseFile();
  if (!file.isEmpty()) LblLocaRestaur->setText(file);
}

void TfrmExp::BtnLanctRestaurClick() {
  // The restore gets the label text as it stands, which is empty when no archive was chosen since
  // the last show.
  shell::backup::LanctRestaurationSvgPpal(services_, services_, LblLocaRestaur->text());
}
