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

constexpr int kRemark = 1318, kRemarkLower = 1319, kNoFileSelected = 1331;

void box(const InterfaceTexts& texts, int text, int title) {
  platform::notices().messageBox(texts.Lgn(text), texts.Lgn(title), platform::NoticeIcon::Warning);
}

bool ask(const InterfaceTexts& texts, int title, int text) {
  return MsgDlgLng(texts.Lgn(title), texts.Lgn(text), platform::mtCustom,
                   {platform::mbYes, platform::mbNo}) == platform::mrYes;
}

} // namespace

QStringList unavailableEntries(const InterfaceTexts& texts) {
  return {texts.text(texts::UnavailablePicturesEntry), texts.text(texts::AuthoringCreateFolderEntry)};
}

void nameInUse(const InterfaceTexts& texts) {
  platform::notices().showMessage(texts.text(texts::FileNameAlreadyInUse));
}

void nameMissing(const InterfaceTexts& texts) { box(texts, 1323, 1324); }

bool refuseUnfitName(const InterfaceTexts& texts, const QString& name) {
  const QString why = shell::unfitNameText(texts, name);
  if (why.isEmpty()) return false;
  platform::notices().messageBox(why, texts.Lgn(kRemark), platform::NoticeIcon::Warning);
  return true;
}

void folderMissing(const InterfaceTexts& texts) { box(texts, 1325, kRemark); }

void chooseFirst(const InterfaceTexts& texts) {
  platform::notices().showMessage(texts.text(texts::SelectOrCreateSeriesFirst));
}

void fileMissing(const InterfaceTexts& texts) { box(texts, 1327, kRemarkLower); }

void savedFileMissing(const InterfaceTexts& texts) { box(texts, 1328, kRemarkLower); }

void printedFileMissing(const InterfaceTexts& texts) {
  platform::notices().messageBox(texts.text(texts::CardsFileMissing) + u'\n' +
                                     texts.text(texts::RestartOrReinstallProgram),
                                 texts.text(texts::NoteTitle), platform::NoticeIcon::Warning);
}

void nothingToDelete(const InterfaceTexts& texts, bool noName) {
  box(texts, noName ? 1329 : 1330, kNoFileSelected);
}

void writeFailed(const InterfaceTexts& texts, int what, const platform::FileFailure& failure) {
  platform::notices().errorBox(texts.Lgn(what) + u'\n' + platform::causeLine(failure, texts.english()));
}

bool askDelete(const InterfaceTexts& texts) { return ask(texts, 1332, 1333); }

bool askResetInputs(const InterfaceTexts& texts) { return ask(texts, 1334, 1335); }

bool askLeaveUnsaved(const InterfaceTexts& texts) { return ask(texts, 1336, 1337); }

} // namespace authoring
