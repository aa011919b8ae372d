/*
 * Finds the recordings that say a drawn number and the counter sound that loops while it rolls,
 * and plays them through the shared wave player. French numbers come from the voice folder the
 * stored setting picks, and the caller's alternation counter moves on each time. English numbers
 * come from word files. playInTurn chains files through the player's end callbacks. The counter
 * sound helpers cut a stored name down to its file name under the folder for the interface
 * language.
 */
#include "draw/SpokenNumbers.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/WavePlayer.h"
#include "shell/Settings.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace draw {

namespace {

// Pads to two digits: 7 gives "07.wav".
QString twoDigitName(int number) { return QStringLiteral("%1.wav").arg(number, 2, 10, QChar(u'0')); }

QString frenchVoiceFolder(GameKind kind, int& alternation) {
  const QString voice = shell::settings::Voice.of(kind == GameKind::Bingo75 ? 75 : 90).read();
  bool male = voice != QLatin1String("Fem"); // nothing stored, or a value of no voice: the male one
  if (voice == QLatin1String("Alterne")) {
    // With Alterne, 1 speaks male and sets 2; 2 or any other value speaks female and sets 1.
    male = alternation == 1;
    alternation = male ? 2 : 1;
  }
  return male ? QStringLiteral("/Sons/Masculins/") : QStringLiteral("/Sons/Feminins/");
}

} // namespace

QStringList spokenNumberFiles(int number, bool english, GameKind kind, int& alternation,
                              const QString& programFolder) {
  if (number < 1 || number > 90) {
    platform::notices().showMessage(QStringLiteral("erreur: code exclus de la fontion"));
    return {};
  }
  if (!english) return {programFolder + frenchVoiceFolder(kind, alternation) + twoDigitName(number)};
  const QString words = programFolder + QStringLiteral("/Sons/");
  // Steps one at a time from 1 to 19, then 20, 30 up to 90: the 27 word files, all checked before
  // any English number is said.
  for (int n = 1; n <= 90; n += n < 20 ? 1 : 10)
    if (!platform::fileExists(words + twoDigitName(n))) return {};
  if (number <= 20 || number % 10 == 0) return {words + twoDigitName(number)};
  // Example: 47 gives "40.wav" then "07.wav".
  return {words + twoDigitName(number / 10 * 10), words + twoDigitName(number % 10)};
}

void playInTurn(QStringList paths, std::function<void()> done) {
  if (paths.isEmpty()) {
    if (done) done();
    return;
  }
  const QString first = paths.takeFirst();
  // The callback carries the remaining list, so each file starts only when the one before has
  // ended, and done runs after the last.
  platform::wavePlayer().play(first, platform::Repeat::Once,
                              [rest = std::move(paths), done = std::move(done)]() mutable {
                                playInTurn(std::move(rest), std::move(done));
                              });
}

QString counterSoundFolder(const QString& programFolder, bool english) {
  return programFolder + (english ? QStringLiteral("/SonsEng/") : QStringLiteral("/Sons/"));
}

QString defaultCounterSound(bool english) {
  return english ? QStringLiteral("by default.wav") : QStringLiteral("par defaut.wav");
}

QStringList counterSoundNames(const QString& folder) {
  QStringList names;
  for (const QString& name : platform::listFiles(folder, QStringLiteral(".wav")))
    if (name.endsWith(QLatin1String(".wav")) && name.size() > 6) names.append(name);
  return names;
}

QString counterSoundPath(const QString& programFolder, bool english, const QString& stored) {
  QString name = stored.trimmed();
  // Backslashes become slashes so that fileName drops any folder part: "a\b.wav" gives "b.wav".
  name = QFileInfo(name.replace(u'\\', u'/')).fileName();
  return counterSoundFolder(programFolder, english) + (name.isEmpty() ? defaultCounterSound(english) : name);
}

void loopCounterSound(const QString& programFolder, bool english, const QString& stored) {
  const QString sound = counterSoundPath(programFolder, english, stored);
  if (platform::fileExists(sound)) platform::wavePlayer().play(sound, platform::Repeat::Loop);
}

} // namespace draw
