#pragma once

#include <QString>

#include <functional>

// What an operation on the games folder tells the main window: the list of games must be
// rebuilt, a game was created or renamed (for the recent games). Until the main window
// replaces them, the list is not rebuilt and the recent games are kept in the settings.
struct GameListEvents {
  GameListEvents();
  std::function<void()> CreationListeCarte;
  std::function<void(const QString& fullPath)> FichRecentsCreationNvFic;
  std::function<void(const QString& fullPath)> FichRecentsRenommage;
  // Back to the behaviour without a main window.
  void reset();
};
