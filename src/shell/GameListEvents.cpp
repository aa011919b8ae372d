#include "shell/GameListEvents.h"

#include "shell/RecentGames.h"

GameListEvents::GameListEvents() { reset(); }

void GameListEvents::reset() {
  CreationListeCarte = [] {};
  FichRecentsCreationNvFic = [](const QString& path) { recent::FichRecentsCreationNvFic(path); };
  FichRecentsRenommage = [](const QString& path) { recent::FichRecentsRenommage(path); };
}
