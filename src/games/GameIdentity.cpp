#include "games/GameIdentity.h"

#include "games/GameFile.h"
#include "games/RandomSource.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "platform/TextFormats.h"
#include "shell/Services.h"

#include <QRandomGenerator>

namespace {

QString pathOf(const ShellServices& services, const QString& NmFl) { return services.gamesFolder() + NmFl; }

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

QString RechercheTypeTir(const ShellServices& services, const QString& NmFl) {
  return gamefile::readHeader(pathOf(services, NmFl)).type;
}

QString RechercheCodeBarre(const ShellServices& services, const QString& NmFl) {
  return gamefile::readHeader(pathOf(services, NmFl)).barcodeId;
}

QString RandomIdCarte(RandomSource& random) {
  random.reseed();
  return platform::AddLeadingZeros(QString::number(random.between(1, 9989999)), 7);
}

void CreaEnrgCodeBarre(const ShellServices& services, const QString& NomFich, RandomSource& random) {
  const QString path = pathOf(services, NomFich);
  if (!gamefile::readHeader(path).ok()) return;
  const platform::RecordFile file(path, tcarte::layout());
  std::optional<platform::Record> header = file.read(0);
  if (!header) return;
  header->setText(tcarte::InfMB, RandomIdCarte(random).trimmed().leftJustified(17, u' ', true));
  file.write(0, *header); // a failure leaves the game without identifier; the next request tries again
}

QString CreationEnregistrementCodeBarre(const ShellServices& services, const QString& NmFl) {
  if (RechercheCodeBarre(services, NmFl).isEmpty()) CreaEnrgCodeBarre(services, NmFl, identityRandom());
  return RechercheCodeBarre(services, NmFl);
}
