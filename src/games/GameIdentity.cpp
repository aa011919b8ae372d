/*
 * Reads a game's type and bar-code identifier from its header record, and draws and stores an
 * identifier when the header has none. The draws come from a source fed by the system's entropy,
 * so its reseed has nothing to do.
 */
#include "games/GameIdentity.h"

#include "games/GameFile.h"
#include "games/RandomSource.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "platform/TextFormats.h"
#include "shell/DataPaths.h"

#include <QRandomGenerator>

namespace {

// The name is used as given, already ending in ".dat", unlike gamePath, which passes it through
// TraiteNomFic.
QString pathOf(const DataPaths& paths, const QString& NmFl) { return paths.gamesFolder() + NmFl; }

class EntropyRandom final : public RandomSource {
public:
  int below(int n) override { return static_cast<int>(QRandomGenerator::system()->bounded(n)); }
  void reseed() override {}
};

} // namespace

RandomSource& identityRandom() {
  static EntropyRandom random;
  return random;
}

QString RechercheTypeTir(const DataPaths& paths, const QString& NmFl) {
  return games::gamefile::readHeader(pathOf(paths, NmFl)).type;
}

QString RechercheCodeBarre(const DataPaths& paths, const QString& NmFl) {
  return games::gamefile::readHeader(pathOf(paths, NmFl)).barcodeId;
}

QString RandomIdCarte(RandomSource& random) {
  random.reseed();
  return platform::AddLeadingZeros(QString::number(random.between(1, 9989999)), 7);
}

void CreaEnrgCodeBarre(const DataPaths& paths, const QString& NomFich, RandomSource& random) {
  const QString path = pathOf(paths, NomFich);
  if (!games::gamefile::readHeader(path).ok()) return;
  const platform::RecordFile file(path, games::tcarte::layout());
  std::optional<platform::Record> header = file.read(0);
  if (!header) return;
  // The identifier is stored as seven digits followed by ten blanks, filling the field's 17
  // characters.
  header->setText(games::tcarte::InfMB, RandomIdCarte(random).trimmed().leftJustified(17, u' ', true));
  file.write(0, *header); // a failure leaves the game without identifier; the next request tries again
}

QString CreationEnregistrementCodeBarre(const DataPaths& paths, const QString& NmFl) {
  if (RechercheCodeBarre(paths, NmFl).isEmpty()) CreaEnrgCodeBarre(paths, NmFl, identityRandom());
  // The identifier is read again after the draw, so a failed write or a file without a header
  // answers empty rather than with an identifier that was never stored.
  return RechercheCodeBarre(paths, NmFl);
}
