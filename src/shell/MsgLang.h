#pragma once

#include "platform/MessageDialog.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

// The localized message dialog: its type titles and button captions come from a
// dialog-language file of the program's "Lang" folder ("1033.lng": sections "DLG Type"
// and "Button Names"), not from the desktop's language. One set of texts serves the
// whole program.

using platform::MsgDlgBtn;
using platform::MsgDlgButtons;
using platform::MsgDlgType;

struct DialogTexts {
  std::array<QString, 5> titles;                             // by MsgDlgType
  std::array<QString, platform::msgDlgButtonCount> captions; // by MsgDlgBtn
  bool operator==(const DialogTexts&) const = default;
};

// The French texts used when no language file is found.
const DialogTexts& builtInDialogTexts();
// The texts in force.
const DialogTexts& dialogTexts();

// The language folder (with a final "/"); the program's folder followed by "Lang/" once
// InitialiseMsgLang has run.
QString langFolder();
void setLangFolder(const QString& folder);

// At program start, before any window: points the language folder at the program's
// "Lang" folder and loads the file of the desktop's language (or the built-in texts).
void InitialiseMsgLang();

// Loads the texts of "<language folder><id>.lng" when that file exists, otherwise the
// built-in texts; answers whether the file existed. A key missing from the file gives
// the empty text.
bool ChargeFichLng(const QString& id);
bool ChargeFichLng(int id);

// Adds to `list` the base name of every "*.lng" file of `folder` in the sorted listing.
void ListeFichiersLng(QString folder, QStringList& list);

// One language file of the folder: the language's name and its identifier.
struct LangFile {
  QString name;
  int id = 0;
};
// The language files of `folder` in ListeFichiersLng order, named after their language.
QList<LangFile> ListLangFiles(const QString& folder);

// When the main window is created: loads the language file chosen by its position in
// the folder's list, the third for the French interface, the second for the English
// one. With too few files (or no folder) the texts already loaded stay.
void ChargeFichLngInterface(const QString& langue);

// Windows language identifiers and the languages they name.
int windowsLanguageId(const QLocale& locale);
QString windowsLanguageName(int id);

// What MsgDlgLng shows for these arguments with the texts in force: the title, the
// captions and the default and escape buttons.
platform::MessageDialog prepareMsgDlg(const QString& title, const QString& text, MsgDlgType type,
                                      MsgDlgButtons buttons, int helpContext);

// Shows the localized dialog modally; answers the modal result of the button pressed
// (Yes 6, No 7, OK 1, Cancel 2, Yes to all 14...).
int MsgDlgLng(const QString& title, const QString& text, MsgDlgType type, MsgDlgButtons buttons,
              int helpContext = 0);
