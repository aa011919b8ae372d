#pragma once

#include <QString>

// The settings store: named string values of the current user, in the settings file of
// organisation "Dravik" and application "instancecartD". Each call
// opens the store, acts and closes it: nothing is cached between calls. Errors are
// shown to the user in the language set below (French until then), and never reach the
// caller. Only the table of settings (shell/Settings.h) names values: code reads and
// writes settings through its rows.

// The language of the store's messages: the program's, set once at start.
void setSettingsStoreLanguage(bool english);

// Writes the value `name`.
void EcrireValeurReg(const QString& name, const QString& value);
// The value `name`; empty when it does not exist or cannot be read.
QString LireValeurReg(const QString& name);
// True when the value exists and is not empty.
bool ValeurRegRenseignee(const QString& name);
// Deletes the value; nothing happens when it does not exist.
void SupprimerValeurReg(const QString& name);
// Removes the empty lock file of the settings file that a program killed while taking the
// lock leaves: Qt waits 30 seconds before it takes such a lock as stale, on every write.
// A lock that names its owner is left to Qt, which frees it once the owner is gone.
void LibererVerrouRegMort();
