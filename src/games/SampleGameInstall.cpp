/*
 * Writes the sample game carried in the resources to disk once, and never over an existing file.
 */
#include "games/SampleGame.h"

#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"

#include <QFile>

namespace games::samplegame {

bool install(const QString& path) {
  if (platform::fileExists(path)) return false;
  QFile resource(QStringLiteral(":/games/Rs_Dmo_Loto"));
  if (!resource.open(QIODevice::ReadOnly)) return false;
  const QByteArray game = qUncompress(resource.readAll());
  // qUncompress gives an empty array on damaged data, so any size other than the loto record count
  // times the record size writes nothing.
  if (game.size() != qsizetype(games::gamefile::kLotoRecords) * games::tcarte::layout().size()) return false;
  return platform::replaceFile(path, game);
}

} // namespace games::samplegame
