#pragma once

#include "shell/DataPaths.h"
#include "shell/GameListEvents.h"
#include "shell/InterfaceTexts.h"
#include "shell/SharedOptions.h"

// What every window needs of the main window, in one object of narrow parts: the texts of the build's
// language, the data folders, the shared options and the call-backs into the main window. `TfrmMain` owns
// one; windows of other subsystems are given it, engines take only the part they use, and tests build it
// without any window.
class ShellServices : public InterfaceTexts, public DataPaths, public SharedOptions, public GameListEvents {
public:
  // `langue` "Eng" or "Frc", `edition` "ZWK" or "VYQ"; `localAppData` is the local
  // application-data folder (GetSpecialFolderPath(28)).
  ShellServices(QString langue, QString edition, QString localAppData);
  ShellServices(const ShellServices&) = delete;
  ShellServices& operator=(const ShellServices&) = delete;
};
