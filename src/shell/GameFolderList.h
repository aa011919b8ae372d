#pragma once

#include <QStringList>

#include <optional>

// The games that windows working on one game offer: the folder in the setting LocaAppCart
// listed as the main window lists the games.
namespace shell {

// nullopt when LocaAppCart holds no folder.
std::optional<QStringList> gameFiles();
// The stored current game (ClicLB), 0 when missing or unreadable.
int storedGamePosition();

} // namespace shell
