// The backup of a data root holding ten full games into one archive, and its restore.
#include "games/SampleGame.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A data root with ten full 90-ball games and a few small files beside them.
class TenGames {
public:
  // The fixture builds the game bytes once and writes them ten times. Both temporary directories,
  // and with them the root and the archive, are removed when the object is destroyed.
  TenGames() {
    const QByteArray game = games::samplegame::build(true);
    QDir().mkpath(root() + "/Cartes");
    QDir().mkpath(root() + "/Masques");
    for (int n = 1; n <= 10; ++n)
      write(QStringLiteral("/Cartes/Game %1.dat").arg(n), game);
    // 248 * 20 = 4,960 bytes of one repeated byte.
    write("/Masques/LstPtrn.dat", QByteArray(248 * 20, 'p'));
  }
  QString root() const { return dir_.path() + "/CorvantaPlus2B"; }
  // The archive sits in a temporary directory of its own, so it never lands inside the root it
  // archives.
  QString archive() const { return out_.path() + "/Loto_Sauvegarde.zip"; }

private:
  void write(const QString& relative, const QByteArray& content) {
    QFile file(root() + relative);
    // A file that fails to open is skipped without a word, so the archive may hold less than ten
    // games.
    if (file.open(QIODevice::WriteOnly)) file.write(content);
  }
  QTemporaryDir dir_;
  QTemporaryDir out_;
};

void BM_BackupTenGames(benchmark::State& state) {
  TenGames data;
  for (auto _ : state)
    if (!platform::zip::writeFolderArchive(data.archive(), data.root())) state.SkipWithError("backup failed");
  // Read after the loop, so this is the last iteration's archive. Its bytes are divided by 1e6, so
  // 12,000,000 bytes shows as 12.
  state.counters["archive MB"] = static_cast<double>(QFile(data.archive()).size()) / 1e6;
}
BENCHMARK(BM_BackupTenGames)->Unit(benchmark::kMillisecond);

void BM_RestoreTenGames(benchmark::State& state) {
  TenGames data;
  // Written once before timing, with its result unchecked: a failed backup shows only as restore
  // errors. Each iteration then extracts onto the same root, over the files already there.
  platform::zip::writeFolderArchive(data.archive(), data.root());
  for (auto _ : state)
    if (platform::zip::extractArchive(data.archive(), data.root()).status !=
        platform::zip::ExtractOutcome::Done)
      state.SkipWithError("restore failed");
}
BENCHMARK(BM_RestoreTenGames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
