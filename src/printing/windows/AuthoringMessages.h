#pragma once

#include "shell/Texts.h"

#include <QString>
#include <QStringList>

class InterfaceTexts;
namespace platform {
struct FileFailure;
}

// What the poster editor and the raffle window say alike: both keep one file (or pair of
// files) per name in a folder, design it on an editor page and ask before losing work.
// Texts are in the interface language.
namespace authoring {

// The list's two entries when its folder does not exist.
QStringList unavailableEntries(const InterfaceTexts& texts);

void nameInUse(const InterfaceTexts& texts);
void nameMissing(const InterfaceTexts& texts);
// True, after saying why, when the cleaned `name` cannot name a file.
bool refuseUnfitName(const InterfaceTexts& texts, const QString& name);
void folderMissing(const InterfaceTexts& texts);      // creation without its folder
void chooseFirst(const InterfaceTexts& texts);        // no name in the list
void fileMissing(const InterfaceTexts& texts);        // opening a file that is gone
void savedFileMissing(const InterfaceTexts& texts);   // saving into a file that is gone
void printedFileMissing(const InterfaceTexts& texts); // printing from a file that is gone
void nothingToDelete(const InterfaceTexts& texts, bool noName);
// A file that could not be written: what was not done (text `what`), then the system's cause.
void writeFailed(const InterfaceTexts& texts, TextId what, const platform::FileFailure& failure);

// Questions, true for Yes.
bool askDelete(const InterfaceTexts& texts);
bool askResetInputs(const InterfaceTexts& texts);
bool askLeaveUnsaved(const InterfaceTexts& texts);

} // namespace authoring
