#include "draw/AAETirageData.h"

#include "draw/Tirage75Engine.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"

namespace draw {

QString cardLineInGame(const QString& gamePath, const QString& cardNumber) {
  const platform::RecordFile game(gamePath, games::tcarte::layout());
  QString found;
  if (const auto records = game.readAll())
    for (const platform::Record& record : *records) {
      const QString line = record.text(games::tcarte::LgnCarte);
      if (line.startsWith(cardNumber)) found = line;
    }
  return found;
}

Results75 results75(const Tirage75Engine& engine, const QString& patternAName, const QString& patternBName) {
  Results75 results;
  results.drawn = engine.drawnAscending();
  results.full = engine.list(List75::TLG);
  results.patternAName = patternAName;
  results.patternA = engine.list(List75::TLPA);
  results.patternBName = patternBName;
  results.patternB = engine.list(List75::TLPB);
  for (int card = 0; card < engine.cardCount(); ++card)
    results.inPlay.append(engine.cardNumber(card));
  return results;
}

} // namespace draw
