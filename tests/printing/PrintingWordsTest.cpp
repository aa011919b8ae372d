/*
 * Checks, word for word in French and in English, the texts that the raffle, poster and reprint
 * windows and their shared authoring messages produce. Each Shown case pairs a producer, which
 * returns a text for given services, with the two expected strings. The single test builds
 * services for each language over one temporary root and compares every case with the string for
 * that language. Message boxes are caught by RecordingNotices, and lastNotice reads them after a
 * producer clears them and acts.
 */
#include "printing/CardStyles.h"
#include "printing/TombolaFiles.h"
#include "printing/windows/AuthoringMessages.h"
#include "printing/windows/CreaAff.h"
#include "printing/windows/ReeditCart.h"
#include "printing/windows/Tbl.h"
#include "shell/Services.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the raffle, poster and reprint windows and their shared messages say, in each language, word for word.
class PrintingWordsTest : public ::testing::Test {
protected:
  // The last notice: its text, and its title when it has one of its own.
  QString lastNotice() const {
    // Returns an empty string when nothing was recorded, so a case that raises no notice fails on
    // the comparison instead of reading an empty list.
    if (notices.seen().isEmpty()) return {};
    const RecordingNotices::Notice& n = notices.seen().back();
    // Plain messages compare by their text alone. Any other kind appends its title after " | ",
    // which is why many expected strings end in " | " and a title.
    return n.kind == RecordingNotices::Kind::Message ? n.text : n.text + " | " + n.title;
  }

  // Data root shared by the services of both languages.
  TempFolder root;
  // Producers clear this before acting, so the last notice is their own and not one left by an
  // earlier case.
  RecordingNotices notices;
};

// what labels the case in failure output. shown produces the text from the given services. french
// and english are the expected results, chosen by services.english().
struct Shown {
  const char* what;
  std::function<QString(ShellServices&)> shown;
  const char* french;
  const char* english;
};

} // namespace

TEST_F(PrintingWordsTest, TextsReadFromTheTablesKeepTheirWords) {
  // Takes captions 1, 11, 21 and so on up to kStyleCount and keeps each one from its third " -
  // "-separated field onward. The caption list needs an entry at each of those indices.
  const auto styleColours = [](ShellServices& s) {
    const QStringList captions = styleCaptions(s);
    QStringList colours;
    for (int i = 1; i <= kStyleCount; i += 10)
      colours << captions[i].section(" - ", 2);
    return colours.join('|');
  };
  // Joins the organiser, the title, the first line, the second small line and the four stub lines
  // of the default raffle template into one string.
  const auto raffleTemplate = [](ShellServices& s) {
    const printing::tombola::TombolaTemplate t = printing::tombola::defaultTemplate(s);
    return QStringList{t.Organisateur, t.Titre,     t.Ligne[0],  t.PetiteLigne[1],
                       t.Souche[0],    t.Souche[1], t.Souche[2], t.Souche[3]}
        .join('|');
  };
  // Turns a message function into a case producer: it clears the notices, passes the services
  // where InterfaceTexts is expected, and returns the notice that the function raised.
  const auto said = [this](std::function<void(const InterfaceTexts&)> say) {
    return [this, say](ShellServices& s) {
      notices.clear();
      say(s);
      return lastNotice();
    };
  };
  // Notices are cleared after the window is built, so anything raised while constructing it can't
  // be taken for the help that the Button2 click raises.
  const auto reprintHelp = [this](ShellServices& s) {
    TfrmReedit window(s);
    notices.clear();
    window.Button2->click();
    return lastNotice();
  };
  // The title is read after show(), so a title set only when the window is shown is included.
  const auto posterTitle = [](ShellServices& s) {
    TFrmCraff window(s);
    window.show();
    return window.windowTitle();
  };
  // setText does not emit editingFinished, so the signal is emitted by hand after a lone comma is
  // entered. The complaint it triggers is the text that is compared.
  const auto wrongQuantity = [this](ShellServices& s) {
    TFrmTbl window(s);
    window.Edit14->setText(",");
    notices.clear();
    emit window.Edit14->editingFinished();
    return lastNotice();
  };

  // The expected strings keep the tables' exact spacing, case and punctuation, including the "\r"
  // breaks in the reprint help and the space before a comma in the leave prompt, so any change to
  // a source text fails here.
  const Shown cases[] = {
      {"bar-code corners", [](ShellServices& s) { return barCodeCornerCaptions(s).join('|'); },
       "Pas de codes barres|Codes barres - haut droite|Codes barres - haut gauche|Codes barres - bas droite|"
       "Codes barres - bas gauche",
       "No barcodes|Barcodes - top right|Barcodes - top left|Barcodes - bottom right|Barcodes - bottom left"},
      {"style colours", styleColours, "noir|jaune|bleu|orange|vert|blanc",
       "black|yellow|blue|orange|green|white"},
      {"raffle template", raffleTemplate,
       "ORGANISATEUR - organisateur - ORGANISATEUR - organisateur - ORGANISATEUR|EVENEMENT - TOMBOLA - "
       "EVENEMENT|"
       "Ligne 1 - LIGNE 1 - Ligne 1 - LIGNE 1 - Ligne 1 - LIGNE 1 - Ligne 1 - LIGNE 1 - Ligne 1|"
       "Ligne 7 - LIGNE 7 - Ligne 7 - LIGNE 7 - Ligne 7 - LIGNE 7 - Ligne 7 - LIGNE 7 - Ligne 7|"
       "ORGANISATEUR|LIEU - Lieu - LIEU - Lieu|DATE - Date - DATE|Ligne - LIGNE - Ligne",
       "ORGANIZER - organizer - ORGANIZER - organizer - ORGANIZER|EVENT - TOMBOLA - EVENT|"
       "Line 1 - LINE 1 - Line 1 - LINE 1 - Line 1 - LINE 1 - Line 1 - LINE 1 - Line 1|"
       "Line 7 - LINE 7 - Line 7 - LINE 7 - Line 7 - LINE 7 - Line 7 - LINE 7 - Line 7|"
       "ORGANIZER|LOCATION - Location - LOCATION|DATE - Date - DATE|Line - LINE - Line"},
      {"unavailable list", [](ShellServices& s) { return authoring::unavailableEntries(s).join('|'); },
       "Images indisponibles|Créez un répertoire ...", "Unavailable Images|Create directory..."},
      {"name in use", said(authoring::nameInUse),
       "Ce nom de fichier est déjà utilisé. Merci d'en choisir un autre.",
       "This file name is already in use. Please choose another one."},
      {"name missing", said(authoring::nameMissing),
       "Donner un nom au fichier de base de données | Information incomplète",
       "Name the database file | Incomplete information"},
      {"folder missing", said(authoring::folderMissing), "Problème de fichier absent\nremarque | Remarque",
       "File missing problem\nremark | Remark"},
      {"choose first", said(authoring::chooseFirst),
       "Merci de sélectionner ou créer une série avant de faire ce choix.\nVous pouvez utiliser la liste "
       "déroulante (à gauche du bouton Modifier) pour choisir une série.",
       "Please select or create a series before making this choice.\nYou can use the drop-down list (to the "
       "left of the Edit button) to choose a series."},
      {"file missing", said(authoring::fileMissing),
       "Le fichier n'existe pas ou est absent.\nVérifier votre sélection. | remarque",
       "The file does not exist or is missing.\nCheck your selection. | remark"},
      {"saved file missing", said(authoring::savedFileMissing),
       "dossier tbl Absent\nrelancer le programme | remarque",
       "tbl folder missing\nrestart the program | remark"},
      {"nothing to delete, no name",
       said([](const InterfaceTexts& t) { authoring::nothingToDelete(t, true); }),
       "Problème de selection de fichier\nMerci de choisir un élement à supprimer | Pas de fichier en "
       "selection",
       "Problem selecting file\nPlease choose an item to delete | No file in selection"},
      {"nothing to delete", said([](const InterfaceTexts& t) { authoring::nothingToDelete(t, false); }),
       "Absence de fichier\nMerci de choisir un élement à supprimer | Pas de fichier en selection",
       "No file\nPlease choose an item to delete | No file in selection"},
      {"ask delete", said([](const InterfaceTexts& t) { authoring::askDelete(t); }),
       "Voulez-vous supprimer la série en sélection ? | Supprimer la série",
       "Do you want to delete the selected series? | Delete series"},
      {"ask reset", said([](const InterfaceTexts& t) { authoring::askResetInputs(t); }),
       "Voulez-vous effacer toutes les informations saisies ? | Remise à zéro des informations saisies ...",
       "Do you want to erase all the information entered? | Resetting the information entered..."},
      {"ask leave", said([](const InterfaceTexts& t) { authoring::askLeaveUnsaved(t); }),
       "Pour 'Enregistrer et Quitter' , cliquez sur 'Enregistrer et Quitter'.\nVoulez-vous quitter sans "
       "enregistrer ? | Fermeture écran de création.",
       "For 'Save and Exit' , click 'Save and Exit'.\nDo you want to exit without saving? | Closing "
       "authoring "
       "screen."},
      {"reprint series help", reprintHelp,
       "Exemples pour la sélection d'une série : \r12.15.20 : cartes 12, 15 et 20\r20-25 : cartes 20 à 25\r"
       "7.12.20-25.50 : cartes 7, 12, 20 à 25 et 50\rRemarque : Les saisis invalides ne sont simplement pas "
       "traitées. | Remarque",
       "Examples for selecting a series: \r12.15.20 : cards 12, 15 and 20\r20-25 : cards 20 to 25\r"
       "7.12.20-25.50 : cards 7, 12, 20 to 25 and 50\rNote: Invalid entries are simply not processed. | "
       "Information"},
      {"poster window title", posterTitle, "Création d'affiches...", "Creating flyers..."},
      {"raffle quantity", wrongQuantity, "Nombre incorrect. Merci de le modifier.",
       "Invalid number. Please change it."},
  };
  // Each language gets fresh services over the same root. The expected string follows
  // services.english() rather than the code in the loop, so if a language code is read the wrong
  // way, the cases compare against the other language's words and fail.
  for (const char* langue : {"Frc", "Eng"}) {
    ShellServices services{langue, "ZWK", root.path()};
    for (const Shown& c : cases)
      EXPECT_EQ(c.shown(services).toStdString(), services.english() ? c.english : c.french)
          << c.what << ' ' << langue;
  }
}
