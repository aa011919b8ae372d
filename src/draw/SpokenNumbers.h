#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The numbers said aloud from the program's recordings, and the counter sounds that roll
// with the number. Every path is under the program folder given: a stored name never
// leads elsewhere.
namespace draw {

enum class GameKind { Loto90, Bingo75 };

// The recordings that say `number`, in the order to play them; empty when nothing can be
// said. French: one file in the voice stored for the game kind ("Masc", "Fem", or
// "Alterne", which takes turns through `alternation`, shared by both kinds: 1 male next,
// 2 female next). English: the word of the number, or the tens then the units ("71":
// "70.wav", "01.wav"), and nothing unless all 27 words are there. A number outside 1-90
// says so in a message.
QStringList spokenNumberFiles(int number, bool english, GameKind kind, int& alternation,
                              const QString& programFolder);

// Plays `paths` one after the other through the wave player, then runs `done`.
void playInTurn(QStringList paths, std::function<void()> done);

// The counter sounds: "SonsEng/" under the English interface, "Sons/" under the French.
QString counterSoundFolder(const QString& programFolder, bool english);
QString defaultCounterSound(bool english); // "by default.wav", "par defaut.wav"
// Files ending ".wav" exactly whose whole name is longer than six characters, which leaves
// out the spoken numbers ("07.wav").
QStringList counterSoundNames(const QString& folder);
// The counter sound to play for a stored name (the default when none is stored). Only the
// name's last part counts: a stored path cannot reach outside the sounds folder.
QString counterSoundPath(const QString& programFolder, bool english, const QString& stored);
// Loops that counter sound while a number rolls; a missing file is silence.
void loopCounterSound(const QString& programFolder, bool english, const QString& stored);

} // namespace draw
