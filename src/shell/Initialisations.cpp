/*
 * Starts the program in two stages. openDataRoot takes the data root's lock first; only once it is
 * held does it repair interrupted writes and start a timer that runs checkDataRootLock every five
 * seconds. Initialisations then reads the settings, creates the data folders and calls the
 * installers in a fixed order, filling the StartupState that the window applies. The timer's
 * handler keeps a reference to `texts` and raw pointers into the returned DataRootStart, so
 * `texts` must outlive that timer. Moving the DataRootStart is fine, because the lock and timer it
 * owns do not move.
 */
#include "shell/Initialisations.h"

#include "platform/FileFailure.h"
#include "platform/InterruptedWrites.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/RecordJournal.h"
#include "shell/DataFolders.h"
#include "shell/DataPaths.h"
#include "shell/ExImpZip.h"
#include "shell/GameListEvents.h"
#include "shell/InterfaceTexts.h"
#include "shell/RecentGames.h"
#include "shell/SettingsStore.h"
#include "shell/SharedOptions.h"
#include "shell/StartupSettings.h"
#include "shell/UserGuide.h"
#include "texts/Common.h"
#include "texts/Principal.h"

#include <QDir>
#include <QTimer>

// Either of the two older folders is enough to answer "Y"; the answer is a string, not a bool, so
// callers compare it with "Y".
QString ExisteCheminAncienAppliYN(const DataPaths& paths) {
  const bool exists = platform::folderExists(paths.fullPath(paths.ANC_CHEM_VYQ)) ||
                      platform::folderExists(paths.fullPath(paths.ANC_CHEM_ZWK));
  return exists ? QStringLiteral("Y") : QStringLiteral("N");
}

namespace {

// How often a running copy checks that its lock file is still in place.
constexpr int LockCheckMilliseconds = 5000;

// The line naming the copy that holds the data, with the way out when only the file it
// left on another computer says so.
QString holderLines(const InterfaceTexts& texts, const platform::DataRootLock::Holder& holder,
                    const QString& root) {
  // The holder's program, process id and computer fill the three placeholders. The recovery line
  // is added only when `holder.unconfirmed` is set, and it names that computer and the native path
  // of the lock file under `root`.
  QString lines = u'\n' + texts.text(texts::ProgramAlreadyOpenHolder)
                              .arg(holder.program, QString::number(holder.pid), holder.computer);
  if (holder.unconfirmed)
    lines +=
        u'\n' + texts.text(texts::ProgramAlreadyOpenElsewhereRecovery)
                    .arg(holder.computer, QDir::toNativeSeparators(platform::DataRootLock::pathIn(root)));
  return lines;
}

} // namespace

bool checkDataRootLock(const InterfaceTexts& texts, platform::DataRootLock& lock, const QString& root) {
  // Held, Unwritable and Blocked all answer true, so the timer keeps running; only a copy found
  // elsewhere stops it.
  if (lock.retake() != platform::DataRootLock::Outcome::Elsewhere) return true;
  QString message = texts.text(texts::DataRootTakenMeanwhile).arg(QDir::toNativeSeparators(root));
  // With no holder known, the message stays without the holder lines.
  if (const auto& holder = lock.holder()) message += holderLines(texts, *holder, root);
  platform::notices().messageBox(message, texts.text(texts::ProgramAlreadyOpenTitle),
                                 platform::NoticeIcon::Warning);
  return false;
}

DataRootStart openDataRoot(const InterfaceTexts& texts, const DataPaths& paths) {
  const QString root = shell::backup::dataRoot(paths);
  const QString shownRoot = QDir::toNativeSeparators(root);
  // `lockCheck` stays null and `refused` false unless a case below sets them.
  DataRootStart start{std::make_unique<platform::DataRootLock>(root), nullptr};
  switch (start.lock->acquire()) {
  case platform::DataRootLock::Outcome::Held:
    // The notice text is set before finishInterruptedWrites runs, so every restored file is
    // reported in the interface language.
    platform::journal::setRestoredNotice(texts.text(texts::InterruptedChangeUndone));
    platform::finishInterruptedWrites(root);
    platform::noteTemporariesOutside(root);
    start.lockCheck = std::make_unique<QTimer>();
    QObject::connect(start.lockCheck.get(), &QTimer::timeout,
                     [&texts, lock = start.lock.get(), timer = start.lockCheck.get(), root] {
                       // Stopping first means no later timeout can start a second check while this
                       // one runs, for instance during its message box. The timer restarts only
                       // when the lock is still ours, so after a takeover it stays stopped.
                       timer->stop();
                       if (checkDataRootLock(texts, *lock, root)) timer->start();
                     });
    start.lockCheck->start(LockCheckMilliseconds);
    break;
  // Unwritable is not a refusal: the program goes on with no lock check and no repair of
  // interrupted writes.
  case platform::DataRootLock::Outcome::Unwritable:
    platform::notices().messageBox(texts.text(texts::DataFolderNotWritable).arg(shownRoot),
                                   texts.text(texts::DataFolderNotWritableTitle),
                                   platform::NoticeIcon::Warning);
    break;
  case platform::DataRootLock::Outcome::Elsewhere: {
    QString message = texts.text(texts::ProgramAlreadyOpenOnData).arg(shownRoot);
    if (const auto& holder = start.lock->holder()) message += holderLines(texts, *holder, root);
    platform::notices().messageBox(message, texts.text(texts::ProgramAlreadyOpenTitle),
                                   platform::NoticeIcon::Warning);
    // The caller ends the program when `refused` is set; nothing in the data has been touched.
    start.refused = true;
    break;
  }
  case platform::DataRootLock::Outcome::Blocked:
    platform::notices().messageBox(
        texts.text(texts::DataRootLockUnusable)
                .arg(QDir::toNativeSeparators(platform::DataRootLock::pathIn(root))) +
            u'\n' + platform::causeLine(start.lock->blockage(), texts.english()),
        texts.text(texts::DataRootLockUnusableTitle), platform::NoticeIcon::Warning);
    // The cause line comes from the lock's recorded blockage, worded in English or French to match
    // the interface.
    start.refused = true;
    break;
  }
  return start;
}

StartupState Initialisations(const InterfaceTexts& texts, const DataPaths& paths, SharedOptions& options,
                             GameListEvents& events, QSize screen, const StartupInstallers& installers) {
  StartupState state;
  LibererVerrouRegMort();
  state.Utils_Code_Barre_YN = LireUtilsCodeBarreYN();
  options.Utils_Code_Barre_YN = state.Utils_Code_Barre_YN.value_or(QString());
  state.animCPEcran = LireAnimCPEcran();
  state.animCPLcSon = LireAnimCPLcSon();

  state.recupBtnVisible = ExisteCheminAncienAppliYN(paths) == QLatin1String("Y");
  // The recent-games step runs only when no earlier product's folder exists, that is, when the
  // recovery button stays hidden.
  if (!state.recupBtnVisible) shell::recent::FichRecentsSuppListeEtPremOuv();

  // The first-run window sizes are written only while the second-open flag is not yet set.
  if (!LireSecondOuv()) EcrireTaillesPremiereOuverture(screen);

  state.folderError = CreationDossiersDonnees(texts, paths);
  // When a folder cannot be created, the fields set above keep their values and every later field
  // keeps its default.
  if (state.folderError) return state;
  // A guide that cannot be written is reported when the organiser asks for it.
  shell::guide::install(texts, paths);

  // For example, the English build looks for "Lotto Game Demonstration.dat" in the games folder.
  const QString sampleGame = paths.gamesFolder() + texts.DemoName + QStringLiteral(".dat");
  // The existence check means an existing game of that name is never overwritten.
  if (DemanderInstallationJeuDemo(texts.VERSION_VYQ_ZWK) && !platform::fileExists(sampleGame))
    installers.installSampleGame(sampleGame);

  InitialiserClicLB();
  events.CreationListeCarte();

  AppliquerOptionsImpression();
  state.iconSet = LireChoixIconesEcrPpal();

  installers.installModels();

  // Only the "VYQ" edition hides the extras; "ZWK" and any other value shows them.
  state.editionHidesExtras = texts.VERSION_VYQ_ZWK == QLatin1String("VYQ");
  return state;
}
