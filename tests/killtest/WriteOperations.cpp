#include "WriteOperations.h"

#include "draw/EchangeData.h"
#include "draw/ExoResults.h"
#include "games/CreaTirExt.h"
#include "games/ManualGame.h"
#include "models/PresModelStore.h"
#include "platform/AtomicFile.h"
#include "shell/DataFolders.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace killtest {

namespace {

const QString kDate = QStringLiteral("09/03/2024");
constexpr int kCard = 7;

// Services over the folder as the local application data, so every data folder lies in it.
const ShellServices& services(const QString& folder) {
  static std::map<QString, std::unique_ptr<ShellServices>> byFolder;
  auto& s = byFolder[folder];
  if (!s) s = std::make_unique<ShellServices>(QStringLiteral("Eng"), QStringLiteral("ZWK"), folder);
  return *s;
}

QString gamePath(const QString& folder) {
  return services(folder).gamesFolder() + QStringLiteral("Loto.dat");
}
QString pristinePath(const QString& folder) { return folder + QStringLiteral("/pristine.dat"); }

// Deterministic draws: the same version gives the same game.
LcgRandom seeded(int version) {
  return LcgRandom([version] { return std::uint64_t(1000 + version); });
}

games::manual::CardEntry card(int version) {
  games::manual::CardEntry entry;
  entry.number = kCard;
  QByteArray cells;
  for (int cell = 0; cell < 27; ++cell)
    cells += (cell ? "," : "") +
             QByteArray::number(cell % 3 ? 0 : 10 * (cell / 3) + 1 + version).rightJustified(2, '0');
  entry.cells = cells;
  entry.nom = version ? QStringLiteral("Martin") : QStringLiteral("Durand");
  entry.date = kDate;
  return entry;
}

// The game the card moves play on: record 1 holds card 1, in play or out of it.
void writeMovesGame(const QString& path) {
  LcgRandom random = seeded(7);
  games::manual::GameImage image(
      games::creatirext::manualGameBytes(games::gamefile::GameType::Loto, true, kDate, random));
  platform::Record first = image.record(1);
  first.setText(games::tcarte::EtatCarte, QStringLiteral("J"));
  image.put(1, first);
  image.save(path);
}

} // namespace

QString settingValue(int version) { return QString(QChar(version ? 'B' : 'A')).repeated(2000); }

QStringList operations() {
  return {QStringLiteral("auto"),     QStringLiteral("manual-add"), QStringLiteral("manual-update"),
          QStringLiteral("model"),    QStringLiteral("moves"),      QStringLiteral("results"),
          QStringLiteral("first-run")};
}

QString target(const QString& operation, const QString& folder) {
  const ShellServices& s = services(folder);
  if (operation == u"model")
    return models::PresModelStore(s, s).modelFolder(QStringLiteral("LT")) + "Kill.dat";
  if (operation == u"results")
    return s.fullPath(s.STR_CHEM_RESULT_SL) +
           draw::resultFileName(s, gamePath(folder), QDateTime(QDate(2024, 3, 9), QTime(21, 5, 7)));
  if (operation == u"first-run") return s.fullPath(s.STR_CHEM_SLSH + s.STR_DOSS_SON_SSL) + "/BdFichSon.dat";
  return gamePath(folder);
}

void prepare(const QString& operation, const QString& folder) {
  const ShellServices& s = services(folder);
  CreationDossiersDonnees(s, s);
  if (operation.startsWith(u"manual")) {
    LcgRandom random = seeded(0);
    platform::replaceFile(pristinePath(folder), games::creatirext::manualGameBytes(
                                                    games::gamefile::GameType::Loto, true, kDate, random));
    QFile::copy(pristinePath(folder), gamePath(folder));
    if (operation == u"manual-update") games::manual::writeSlot(gamePath(folder), card(0), true);
  } else if (operation == u"moves") {
    writeMovesGame(gamePath(folder));
  }
}

bool run(const QString& operation, const QString& folder, int version) {
  const ShellServices& s = services(folder);
  if (operation == u"auto") {
    LcgRandom random = seeded(version);
    return games::creatirext::createAutoGame(gamePath(folder), games::gamefile::GameType::Loto, true, kDate,
                                             random);
  }
  if (operation == u"manual-add") {
    if (version) {
      // A helper started on the added card finds its slot taken: nothing to add then.
      const auto result = games::manual::writeSlot(gamePath(folder), card(1), true);
      return result == games::manual::WriteResult::Written || result == games::manual::WriteResult::SlotUsed;
    }
    // Back to the free slot, for the next add.
    games::manual::GameImage image = games::manual::GameImage::read(gamePath(folder));
    image.put(kCard, games::manual::GameImage::read(pristinePath(folder)).record(kCard));
    return image.save(gamePath(folder));
  }
  if (operation == u"manual-update")
    return games::manual::writeSlot(gamePath(folder), card(version), false) ==
           games::manual::WriteResult::Written;
  if (operation == u"model") {
    models::tprespers::Model model;
    model.STR_GLB_CHEM_LT_BNG = QStringLiteral("LT");
    for (int n = 1; n <= models::tprespers::ElementCount; ++n)
      model[n].setNumber(models::tprespers::CarteLeftDmr, n + 100 * version);
    return models::PresModelStore(s, s).CreaFichPresentation(QStringLiteral("Kill"), model);
  }
  if (operation == u"moves") {
    draw::EchangeData data(s, s);
    if (!data.load(QStringLiteral("Loto.dat"), nullptr)) return false;
    const auto status = version ? data.moveOut({QStringLiteral("00001")}, draw::MoveMode::Permanent, nullptr)
                                : data.moveIn({QStringLiteral("00001")}, draw::MoveMode::Permanent, nullptr);
    return status != draw::EchangeData::MoveStatus::Failed;
  }
  if (operation == u"results") {
    QStringList lines;
    for (int n = 1; n <= 90; ++n)
      lines << QString::number(n * (version + 1));
    return draw::writeResultList(s, s, gamePath(folder), lines, QDateTime(QDate(2024, 3, 9), QTime(21, 5, 7)),
                                 nullptr)
        .has_value();
  }
  if (operation == u"first-run") {
    // A start that finds the base missing writes it again; the settings change each time.
    if (version) QFile::remove(target(operation, folder));
    LibererVerrouRegMort(); // as every start does first
    EcrireValeurReg(QStringLiteral("KillTest"), settingValue(version));
    return !CreationDossiersDonnees(s, s);
  }
  return false;
}

} // namespace killtest
