/*
 * Renames a game: the combo lists the game files less their last four characters, the stored
 * current game is preselected, and the typed name goes to shell::renom. After a successful rename
 * the list is rebuilt and the dialog accepts. However it closes, done runs FormClose, which
 * rebuilds the main window's list and reports the path built from the new-name field to the recent
 * games.
 */
#include "shell/windows/FrmRenom.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/windows/ChoiceOnly.h"
#include "shell/GameFolderList.h"
#include "shell/MsgLang.h"
#include "shell/Renaming.h"
#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/FrmRenom.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TRenom::TRenom(ShellServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  setObjectName(QStringLiteral("Renom"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(6);
  Label1 = new QLabel(this);
  CbxAncienNom = new QComboBox(this);
  CbxAncienNom->setObjectName(QStringLiteral("CbxAncienNom"));
  refuseTyping(CbxAncienNom);
  Label2 = new QLabel(this);
  EdtNouveauNom = new QLineEdit(this);
  EdtNouveauNom->setObjectName(QStringLiteral("EdtNouveauNom"));
  EdtNouveauNom->setMaxLength(60);
  BtnValidNom = new QPushButton(this);
  BtnValidNom->setObjectName(QStringLiteral("BtnValidNom"));
  column->addWidget(Label1);
  column->addWidget(CbxAncienNom);
  column->addSpacing(8);
  column->addWidget(Label2);
  column->addWidget(EdtNouveauNom);
  column->addSpacing(12);
  column->addWidget(BtnValidNom, 0, Qt::AlignRight);
  connect(BtnValidNom, &QPushButton::clicked, this, [this] { BtnValidNomClick(); });
  setMinimumWidth(420);
  setSizeGripEnabled(false);
}

void TRenom::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TRenom::MajCaptionNv() {
  setWindowTitle(services_.text(texts::RenameGameTitle));
  Label1->setText(services_.text(texts::ChooseGameToRename));
  Label2->setText(services_.text(texts::RenameNewName));
  const Caption captions[] = {{BtnValidNom, texts::RenameValidate}};
  applyCaptions(services_, captions);
}

void TRenom::FormShow() {
  MajCaptionNv();
  EdtNouveauNom->clear();
  CbxAncienNom->clear();
  // The result is not used here: with the games folder missing, the message shows and the dialog
  // still opens with an empty list.
  listGames();
  // The game to rename is chosen already: the new name is what the window asks for.
  EdtNouveauNom->setFocus(Qt::OtherFocusReason);
}

bool TRenom::listGames() {
  if (!platform::folderExists(services_.gamesFolder())) {
    platform::notices().messageBox(services_.text(texts::CardsFileMissing) + u'\n' +
                                       services_.text(texts::RestartOrReinstallProgram),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
    return false;
  }
  CreationListeCarteCbx();
  selectionneJeuMemorise();
  return true;
}

void TRenom::CreationListeCarteCbx() {
  CbxAncienNom->clear();
  const std::optional<QStringList> games = shell::gameFiles();
  if (!games) {
    MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::RestartApplication),
              MsgDlgType::mtInformation, {MsgDlgBtn::mbOK});
    // With no file list at all, the combo stays empty after the message.
    return;
  }
  for (const QString& game : *games)
    CbxAncienNom->addItem(game.chopped(4));
}

void TRenom::selectionneJeuMemorise() {
  const int position = shell::storedGamePosition();
  // Out-of-range positions fall back to the first game: -1 gives 0, and 5 with three games gives
  // 0.
  CbxAncienNom->setCurrentIndex(position < 0 || position >= CbxAncienNom->count() ? 0 : position);
}

void TRenom::BtnValidNomClick() {
  const shell::renom::Outcome outcome = shell::renom::BtnValidNom(
      services_, services_.gamesFolder(), CbxAncienNom->currentText(), EdtNouveauNom->text());
  // Any other outcome leaves the dialog open with its fields as typed, so the name can be
  // corrected.
  if (outcome != shell::renom::Outcome::Renamed) return;
  // The list is rebuilt before accepting; if the games folder has gone, the message shows and the
  // dialog stays open.
  if (listGames()) accept();
}

void TRenom::done(int result) {
  // Runs for accept, reject and the window's close button alike, before the dialog closes.
  FormClose();
  QDialog::done(result);
}

void TRenom::FormClose() {
  services_.CreationListeCarte();
  // The path is built from the field as it stands at closing, whether or not a rename happened.
  services_.FichRecentsRenommage(
      shell::renom::cheminNouveauNom(services_.gamesFolder(), EdtNouveauNom->text()));
}
