#pragma once

#include "platform/DataRootLock.h"

#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class DataPaths;
struct GameListEvents;
class InterfaceTexts;
struct SharedOptions;

// What the start-up hands to the program's other parts: the sample game and the
// built-in models come from the games and models subsystems.
struct StartupInstallers {
  // Writes the sample game to this full path (never over an existing file).
  std::function<void(const QString& path)> installSampleGame = [](const QString&) {};
  // Writes the missing base models at every start, and the personalised ones once.
  std::function<void()> installModels = [] {};
};

// What the main window applies to its controls once the start-up sequence has run.
struct StartupState {
  std::optional<QString> Utils_Code_Barre_YN; // "Y" or "N"; nullopt: controls as designed
  std::optional<bool> animCPEcran;            // full-card effect check boxes
  std::optional<bool> animCPLcSon;
  bool recupBtnVisible = false;    // a data folder of an earlier product exists
  std::optional<int> iconSet;      // icon set of the main window (0 to 2)
  bool editionHidesExtras = false; // edition "VYQ": no bingo extras, raffle, posters, viewer, message
  // The data folder that could not be created; the steps after it did not run.
  std::optional<QString> folderError;
};

// "Y" when a data folder of an earlier product lies under the local application data.
QString ExisteCheminAncienAppliYN(const DataPaths& paths);

// The first step of a start, before the splash hides a message box: the data root's lock
// is taken, then what writes killed half-way left goes (platform::finishInterruptedWrites),
// with one notice in the interface language for each file put back as it was. Never the
// other way round: a journal beside the data may be a living copy's change under way.
struct DataRootStart {
  std::unique_ptr<platform::DataRootLock> lock; // held while the program runs
  // Runs checkDataRootLock now and then while the lock is held.
  std::unique_ptr<QTimer> lockCheck;
  // Another living copy holds the data, or the lock cannot be taken: this one has said so,
  // changed nothing, and ends.
  bool refused = false;
};
DataRootStart openDataRoot(const InterfaceTexts& texts, const DataPaths& paths);
// A lock file removed or replaced under the running copy is taken again; when another copy
// opened the data meanwhile, says so, naming it, and answers false.
bool checkDataRootLock(const InterfaceTexts& texts, platform::DataRootLock& lock, const QString& root);

// The main window's creation handler, without the window: options and their defaults,
// the data folders with their first-run bases, the user guide, the sample game once per edition, the
// current game's position and the built-in models, in the program's order. `screen` is
// the screen's size, for the draw window's sizes of the first run.
StartupState Initialisations(const InterfaceTexts& texts, const DataPaths& paths, SharedOptions& options,
                             GameListEvents& events, QSize screen, const StartupInstallers& installers);
