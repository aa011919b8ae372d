#pragma once

#include <QByteArray>
#include <QString>

// The sample game the program installs once per edition: a complete 90-ball automatic
// game where cards 1 to 400 are in play and 401 to 500 edited, with the texts of a club's
// loto evening. It is generated at build time (tools/MakeSampleGame.cpp) with a fixed
// seed and carried compressed as the resource Rs_Dmo_Loto.
namespace games::samplegame {

// The whole game file, the same at every build for a language.
QByteArray build(bool english);

// (games_sample) Writes the game carried by the program to `path`, never over an existing file (a lost
// setting must not wipe a game the organiser has used). False when nothing was written.
bool install(const QString& path);

} // namespace games::samplegame
