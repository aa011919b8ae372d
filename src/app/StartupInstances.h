#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "shell/Initialisations.h"

class AppWindowOpeners;
class QWidget;
class ShellServices;

// What the start-up installs from the program: the sample game and the built-in models.
StartupInstallers programInstallers(ShellServices& services);

// The windows created once at start, after the main window, in their fixed order, with
// the splash stage reached after some of them.
struct StartupInstance {
  QString instance; // the global instance's name, e.g. "frmCreaTir"
  std::function<std::unique_ptr<QWidget>(ShellServices&, AppWindowOpeners&)> create;
  int gauge = 0; // splash gauge after this window; 0 = unchanged
  int stage = 0; // splash stage texts shown after it (1 to 3); 0 = unchanged
};

const std::vector<StartupInstance>& startupInstances();

// The splash's stage texts in the interface language.
QString stageOccupation(int stage, bool english);
QString stageInfos(int stage, bool english);
