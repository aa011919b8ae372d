#include "printing/windows/AuthoringMessages.h"

#include "platform/FileFailure.h"
#include "platform/Notices.h"
#include "shell/FileNameFault.h"
#include "shell/InterfaceTexts.h"
#include "shell/MsgLang.h"

namespace authoring {

QString inLanguage(const InterfaceTexts& texts, const char* french, const char* english) {
  return QString::fromUtf8(texts.english() ? english : french);
}

namespace {

void box(const InterfaceTexts& texts, const char* french, const char* english, const char* titleFrench,
         const char* titleEnglish) {
  platform::notices().messageBox(inLanguage(texts, french, english),
                                 inLanguage(texts, titleFrench, titleEnglish), platform::NoticeIcon::Warning);
}

bool ask(const InterfaceTexts& texts, const char* titleFrench, const char* titleEnglish, const char* french,
         const char* english) {
  return MsgDlgLng(inLanguage(texts, titleFrench, titleEnglish), inLanguage(texts, french, english),
                   platform::mtCustom, {platform::mbYes, platform::mbNo}) == platform::mrYes;
}

} // namespace

QStringList unavailableEntries(const InterfaceTexts& texts) {
  return {inLanguage(texts, "Images indisponibles", "Unavailable Images"),
          inLanguage(texts, "Créez un répertoire ...", "Create directory...")};
}

void nameInUse(const InterfaceTexts& texts) {
  platform::notices().showMessage(
      inLanguage(texts, "Ce nom de fichier est déjà utilisé. Merci d'en choisir un autre.",
                 "This file name is already in use. Please choose another one."));
}

void nameMissing(const InterfaceTexts& texts) {
  box(texts, "Donner un nom au fichier de base de données", "Name the database file",
      "Information incomplète", "Incomplete information");
}

bool refuseUnfitName(const InterfaceTexts& texts, const QString& name) {
  const QString why = shell::unfitNameText(texts, name);
  if (why.isEmpty()) return false;
  platform::notices().messageBox(why, inLanguage(texts, "Remarque", "Remark"), platform::NoticeIcon::Warning);
  return true;
}

void folderMissing(const InterfaceTexts& texts) {
  box(texts, "Problème de fichier absent\nremarque", "File missing problem\nremark", "Remarque", "Remark");
}

void chooseFirst(const InterfaceTexts& texts) {
  platform::notices().showMessage(inLanguage(
      texts,
      "Merci de sélectionner ou créer une série avant de faire ce choix.\nVous pouvez utiliser la liste "
      "déroulante (à gauche du bouton Modifier) pour choisir une série.",
      "Please select or create a series before making this choice.\nYou can use the drop-down list (to "
      "the left of the Edit button) to choose a series."));
}

void fileMissing(const InterfaceTexts& texts) {
  box(texts, "Le fichier n'existe pas ou est absent.\nVérifier votre sélection.",
      "The file does not exist or is missing.\nCheck your selection.", "remarque", "remark");
}

void savedFileMissing(const InterfaceTexts& texts) {
  box(texts, "dossier tbl Absent\nrelancer le programme", "tbl folder missing\nrestart the program",
      "remarque", "remark");
}

void printedFileMissing(const InterfaceTexts& texts) {
  platform::notices().messageBox(texts.Lgn(313) + u'\n' + texts.Lgn(312), texts.Lgn(302),
                                 platform::NoticeIcon::Warning);
}

void nothingToDelete(const InterfaceTexts& texts, bool noName) {
  if (noName)
    box(texts, "Problème de selection de fichier\nMerci de choisir un élement à supprimer",
        "Problem selecting file\nPlease choose an item to delete", "Pas de fichier en selection",
        "No file in selection");
  else
    box(texts, "Absence de fichier\nMerci de choisir un élement à supprimer",
        "No file\nPlease choose an item to delete", "Pas de fichier en selection", "No file in selection");
}

void writeFailed(const InterfaceTexts& texts, const char* french, const char* english,
                 const platform::FileFailure& failure) {
  platform::notices().errorBox(inLanguage(texts, french, english) + u'\n' +
                               platform::causeLine(failure, texts.english()));
}

bool askDelete(const InterfaceTexts& texts) {
  return ask(texts, "Supprimer la série", "Delete series", "Voulez-vous supprimer la série en sélection ?",
             "Do you want to delete the selected series?");
}

bool askResetInputs(const InterfaceTexts& texts) {
  return ask(texts, "Remise à zéro des informations saisies ...", "Resetting the information entered...",
             "Voulez-vous effacer toutes les informations saisies ?",
             "Do you want to erase all the information entered?");
}

bool askLeaveUnsaved(const InterfaceTexts& texts) {
  return ask(
      texts, "Fermeture écran de création.", "Closing authoring screen.",
      "Pour 'Enregistrer et Quitter' , cliquez sur 'Enregistrer et Quitter'.\nVoulez-vous quitter sans "
      "enregistrer ?",
      "For 'Save and Exit' , click 'Save and Exit'.\nDo you want to exit without saving?");
}

} // namespace authoring
