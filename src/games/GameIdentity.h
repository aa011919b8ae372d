#pragma once

#include <QString>

class RandomSource;
class DataPaths;

// The two facts that identify a game for the rest of the program, both kept in its
// header record: its type ("US" for 75 balls) and its 7-digit bar-code identifier,
// drawn the first time something asks for it. `NmFl` is a game file name in the games
// folder, with ".dat" and without folder.

// `DispC` of the header, or empty (also for a missing, short, foreign or damaged file).
QString RechercheTypeTir(const DataPaths& paths, const QString& NmFl);

// The identifier as stored (seven digits then ten blanks), drawn and stored first when
// the game has none; empty when the file is missing or its record 0 is not a header.
QString CreationEnregistrementCodeBarre(const DataPaths& paths, const QString& NmFl);
// The stored `InfMB` of the header, or empty.
QString RechercheCodeBarre(const DataPaths& paths, const QString& NmFl);
// Draws an identifier and writes it into the header of `NomFich`, when it is a header.
void CreaEnrgCodeBarre(const DataPaths& paths, const QString& NomFich, RandomSource& random);
// Seven digits, from 0000001 to 9989998.
QString RandomIdCarte(RandomSource& random);

// Draws from the system's entropy: two games asking in the same clock tick never share
// a sequence.
RandomSource& identityRandom();
