/*
 * Checks a typed game name in a fixed order and, once every check passes, renames the game's .dat
 * file in its folder. Each stop shows one message and answers its own Outcome. The empty check
 * looks at the raw typed text, while the fitness check, the clash check and the new path all use
 * the name as cleaned by TraiteNomFic.
 */
#include "shell/Renaming.h"

#include "platform/FileFailure.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "shell/FileNameFault.h"
#include "shell/InterfaceTexts.h"
#include "texts/Common.h"
#include "texts/FrmRenom.h"

#include <QFile>

#include <cerrno>

namespace shell::renom {

namespace {

void remarque(const InterfaceTexts& texts, const QString& text) {
  platform::notices().messageBox(text, texts.text(texts::NoteTitle), platform::NoticeIcon::Information);
}

// The new file name: the typed name cleaned by TraiteNomFic, followed by ".dat".
QString nomFichier(const QString& typed) { return platform::TraiteNomFic(typed) + QStringLiteral(".dat"); }

} // namespace

QString cheminNouveauNom(const QString& folder, const QString& typed) { return folder + nomFichier(typed); }

Outcome BtnValidNom(const InterfaceTexts& texts, const QString& folder, const QString& oldName,
                    const QString& typed) {
  const QString oldPath = folder + oldName + QStringLiteral(".dat");
  if (typed.isEmpty()) {
    remarque(texts, texts.text(texts::EnterGameName));
    return Outcome::EmptyName;
  }
  // An empty answer from unfitNameText means the cleaned name is fit; any other answer is the
  // message to show.
  if (const QString unfit = unfitNameText(texts, platform::TraiteNomFic(typed)); !unfit.isEmpty()) {
    remarque(texts, unfit);
    return Outcome::UnfitName;
  }
  if (!platform::folderExists(folder)) {
    remarque(texts,
             texts.text(texts::CardsFileMissing) + u'\n' + texts.text(texts::RestartOrReinstallProgram));
    return Outcome::NoFolder;
  }
  if (!platform::fileExists(oldPath)) {
    // This message is a fixed French string shown through showMessage, not a text of the interface
    // language.
    platform::notices().showMessage(QStringLiteral("Fichier à renommer inexistant"));
    return Outcome::OldMissing;
  }
  // A folder of that name is in the way as much as a game.
  if (platform::nameTaken(folder, nomFichier(typed))) {
    remarque(texts, texts.text(texts::GameNameAlreadyUsed) + u'\n' +
                        texts.text(texts::NoTwoGamesWithSameName) + u'\n' +
                        texts.text(texts::ChangeEnteredName));
    return Outcome::NameUsed;
  }
  QFile file(oldPath);
  if (!file.rename(cheminNouveauNom(folder, typed))) {
    // errno is read straight after the failed rename, before any other call can change it.
    const platform::FileFailure failure = platform::failureOf(file, errno);
    platform::notices().messageBox(
        texts.text(texts::GameNotRenamedKeepsName).arg(oldName, platform::TraiteNomFic(typed)) + u'\n' +
            platform::causeLine(failure, texts.english()),
        texts.text(texts::NoteTitle), platform::NoticeIcon::Warning);
    return Outcome::Refused;
  }
  return Outcome::Renamed;
}

} // namespace shell::renom
