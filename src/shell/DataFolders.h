#pragma once

#include <QString>

#include <optional>

class DataPaths;
class InterfaceTexts;

// Creates the missing data folders in their fixed order, one level at a time, with the
// sound and skin bases when their folders are new; then writes LocaAppCart,
// LocaAppResult, LocaAppAdress and the first-run flag. Answers the message of the first
// folder that could not be created (the rest of the step is then skipped).
std::optional<QString> CreationDossiersDonnees(const InterfaceTexts& texts, const DataPaths& paths);
