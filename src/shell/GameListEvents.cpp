/*
 * Sets the default handlers: the list rebuild does nothing, and creations and renames go straight
 * to the recent games in the settings.
 */
#include "shell/GameListEvents.h"

#include "shell/RecentGames.h"

GameListEvents::GameListEvents() { reset(); }

void GameListEvents::reset() {
  CreationListeCarte = [] {};
  FichRecentsCreationNvFic = [](const QString& path) { shell::recent::FichRecentsCreationNvFic(path); };
  FichRecentsRenommage = [](const QString& path) { shell::recent::FichRecentsRenommage(path); };
}
