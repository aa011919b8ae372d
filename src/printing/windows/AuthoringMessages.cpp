/*
 * Shows the authoring notices and Yes/No questions that the poster editor and the raffle window
 * share, each built from interface texts looked up by id when it is shown. Most warnings go
 * through two helpers: `box` shows a text under a title with a warning icon, and `ask` puts a
 * title and a question to the user and returns true only for Yes. A few messages use a plain
 * message instead, and `writeFailed` uses an error box whose second line gives the system's cause
 * of a file failure.
 */
#include "printing/windows/AuthoringMessages.h"

#include "platform/FileFailure.h"
#include "platform/Notices.h"
#include "shell/FileNameFault.h"
#include "shell/InterfaceTexts.h"
#include "shell/MsgLang.h"
#include "texts/AuthoringMessages.h"
#include "texts/Common.h"

namespace authoring {

namespace {

// Titles used by several warnings: `kRemark` heads the unfit-name and missing-folder warnings,
// `kRemarkLower` the missing-file ones.
constexpr TextId kRemark = texts::AuthoringRemarkTitle, kRemarkLower = texts::AuthoringRemarkLowercaseTitle,
                 kNoFileSelected = texts::NoFileInSelectionTitle;

// The argument order is text then title, the reverse of `ask`, so a swapped pair shows the title
// as the message.
void box(const InterfaceTexts& texts, TextId text, TextId title) {
  platform::notices().messageBox(texts.text(text), texts.text(title), platform::NoticeIcon::Warning);
}

// True only when the dialog returns Yes; any other result counts as No.
bool ask(const InterfaceTexts& texts, TextId title, TextId text) {
  return MsgDlgLng(texts.text(title), texts.text(text), platform::mtCustom,
                   {platform::mbYes, platform::mbNo}) == platform::mrYes;
}

} // namespace

QStringList unavailableEntries(const InterfaceTexts& texts) {
  return {texts.text(texts::UnavailablePicturesEntry), texts.text(texts::AuthoringCreateFolderEntry)};
}

void nameInUse(const InterfaceTexts& texts) {
  platform::notices().showMessage(texts.text(texts::FileNameAlreadyInUse));
}

void nameMissing(const InterfaceTexts& texts) {
  box(texts, texts::NameTheDatabaseFile, texts::IncompleteInformationTitle);
}

// An empty reason from `unfitNameText` means the name can be used, so nothing is shown and false
// lets the caller go on.
bool refuseUnfitName(const InterfaceTexts& texts, const QString& name) {
  const QString why = shell::unfitNameText(texts, name);
  if (why.isEmpty()) return false;
  // The reason text is shown as it is, under the shared remark title.
  platform::notices().messageBox(why, texts.text(kRemark), platform::NoticeIcon::Warning);
  return true;
}

void folderMissing(const InterfaceTexts& texts) { box(texts, texts::MissingFileProblem, kRemark); }

void chooseFirst(const InterfaceTexts& texts) {
  platform::notices().showMessage(texts.text(texts::SelectOrCreateSeriesFirst));
}

void fileMissing(const InterfaceTexts& texts) { box(texts, texts::FileMissingCheckSelection, kRemarkLower); }

void savedFileMissing(const InterfaceTexts& texts) {
  box(texts, texts::TblFolderMissingRestart, kRemarkLower);
}

void printedFileMissing(const InterfaceTexts& texts) {
  platform::notices().messageBox(texts.text(texts::CardsFileMissing) + u'\n' +
                                     texts.text(texts::RestartOrReinstallProgram),
                                 texts.text(texts::NoteTitle), platform::NoticeIcon::Warning);
}

// `noName` chooses between the text for an empty choice and the text for a named file that is not
// there; both use the same title.
void nothingToDelete(const InterfaceTexts& texts, bool noName) {
  box(texts, noName ? texts::FileSelectionProblemChooseItem : texts::NoFileChooseItemToDelete,
      kNoFileSelected);
}

// The first line is the text `what`; the second comes from `causeLine`, given the failure and the
// interface's english flag.
void writeFailed(const InterfaceTexts& texts, TextId what, const platform::FileFailure& failure) {
  platform::notices().errorBox(texts.text(what) + u'\n' + platform::causeLine(failure, texts.english()));
}

bool askDelete(const InterfaceTexts& texts) {
  return ask(texts, texts::DeleteSeriesTitle, texts::DeleteSelectedSeriesQuestion);
}

bool askResetInputs(const InterfaceTexts& texts) {
  return ask(texts, texts::ResettingEntriesTitle, texts::EraseAllEntriesQuestion);
}

bool askLeaveUnsaved(const InterfaceTexts& texts) {
  return ask(texts, texts::ClosingAuthoringTitle, texts::ExitWithoutSavingQuestion);
}

} // namespace authoring
