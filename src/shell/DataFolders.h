#pragma once

#include <QString>

#include <optional>

class DataPaths;
class InterfaceTexts;

// Creates the missing data folders in their fixed order, one level at a time, then the
// sound and skin bases when they are missing or damaged; then writes LocaAppCart,
// LocaAppResult, LocaAppAdress and the first-run flag. Answers the message of the first
// folder that could not be created, in the interface language with its cause on the last
// line (the rest of the step is then skipped).
std::optional<QString> CreationDossiersDonnees(const InterfaceTexts& texts, const DataPaths& paths);
