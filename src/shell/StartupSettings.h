#pragma once

#include <QSize>
#include <QString>

#include <optional>

// The options that the start-up reads, with the defaults it writes back when they are
// missing. Each function reads the settings store and answers what the window applies.

// The first-run flag: "Oui" once the first start has created the data folders.
void EcrireSecondOuv();
bool LireSecondOuv();

// Bar-code option: "Y" or "N"; nullopt for any other stored value (controls stay as
// designed). Missing means "Y" without writing it.
std::optional<QString> LireUtilsCodeBarreYN();

// The two full-card effect check boxes; a missing value writes its default ("Y" for the
// screen effect, "N" for the sound); nullopt when another value is stored.
std::optional<bool> LireAnimCPEcran();
std::optional<bool> LireAnimCPLcSon();

// First run only: the draw window's sizes from the screen.
void EcrireTaillesPremiereOuverture(QSize screen);

// "0" when ClicLB is missing.
void InitialiserClicLB();

// The three print options return to "1", "N", "26" unless ApplPr is "O" (or another
// value than "N").
void AppliquerOptionsImpression();

// The icon set of the main window (0, 1 or 2); missing writes "2"; nullopt for another value.
std::optional<int> LireChoixIconesEcrPpal();

// The sample game is installed once per edition: true (and the flag written first, so a
// failed copy is not tried again) when this edition's flag is still empty.
bool DemanderInstallationJeuDemo(const QString& edition);
