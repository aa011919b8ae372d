// Every writing operation, killed (SIGKILL) at random moments in a helper process: once
// the start-up has cleared what the kill left, every file is its old or its new content,
// whole, and nothing trips the next start or the next write. A second copy started while
// the helper writes touches nothing; the next start takes over the lock the killed copy
// left. Half the kills of a restore fall in its rename pass. KILLTEST_KILLS sets the kills
// per operation.
#include "WriteOperations.h"

#include "platform/DataRootLock.h"
#include "platform/InterruptedWrites.h"
#include "platform/RenamePass.h"
#include "shell/DataFolders.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

int killsPerOperation() {
  bool ok = false;
  const int kills = qEnvironmentVariableIntValue("KILLTEST_KILLS", &ok);
  return ok && kills > 0 ? kills : 24;
}

const QByteArray kMissing = "missing";

// Every file below `folder`, by its relative path.
using Files = std::map<QString, QByteArray>;
Files filesBelow(const QString& folder) {
  Files files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files[QDir(folder).relativeFilePath(path)] = TempFolder::read(path);
  }
  return files;
}

QByteArray contentIn(const Files& files, const QString& name) {
  const auto found = files.find(name);
  return found == files.end() ? kMissing : found->second;
}

// The files that are neither their content after version 0 nor after version 1.
QStringList torn(const Files& now, const Files& version0, const Files& version1) {
  QStringList names;
  Files all = version0;
  all.insert(version1.begin(), version1.end());
  all.insert(now.begin(), now.end());
  for (const auto& [name, content] : all) {
    const QByteArray current = contentIn(now, name);
    if (current != contentIn(version0, name) && current != contentIn(version1, name)) names << name;
  }
  return names;
}

class KillTest : public ::testing::TestWithParam<std::string> {};

std::vector<std::string> operationNames() {
  std::vector<std::string> names;
  for (const QString& operation : killtest::operations())
    names.push_back(operation.toStdString());
  return names;
}

} // namespace

TEST_P(KillTest, AKilledWriteLeavesTheOldFileOrTheNewOneWhole) {
  const QString operation = QString::fromStdString(GetParam());
  RecordingNotices notices;
  TempFolder folder;
  const QString target = killtest::target(operation, folder.path());
  const QString relativeTarget = QDir(folder.path()).relativeFilePath(target);
  const QString dataRoot = killtest::dataRoot(folder.path());
  killtest::prepare(operation, folder.path());
  // The two states the operation leaves; it starts from version 0.
  ASSERT_TRUE(killtest::run(operation, folder.path(), 1));
  const Files version1 = filesBelow(folder.path());
  ASSERT_TRUE(killtest::run(operation, folder.path(), 0));
  const Files version0 = filesBelow(folder.path());
  const bool firstRun = operation == u"first-run";
  if (!firstRun) {
    ASSERT_NE(contentIn(version0, relativeTarget), contentIn(version1, relativeTarget));
  }
  for (const Files* version : {&version0, &version1})
    EXPECT_TRUE(contentIn(*version, relativeTarget).endsWith(killtest::strayTail(operation)));

  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delayUs(0, 40000);
  int restored = 0, inRenamePass = 0;
  for (int kill = 0; kill < killsPerOperation(); ++kill) {
    QProcess helper;
    helper.start(QStringLiteral(WRITE_LOOP), {operation, folder.path()});
    ASSERT_TRUE(helper.waitForReadyRead(30000)) << helper.errorString().toStdString();
    // A second copy on the same data, mid-change: it says so and ends, touching nothing.
    QProcess second;
    second.start(QStringLiteral(WRITE_LOOP), {QStringLiteral("start"), folder.path()});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 3) << "kill " << kill;
    if (operation == u"restore" && kill % 2) {
      const QString list = platform::renamepass::listPath(dataRoot);
      QElapsedTimer clock;
      clock.start();
      // Polled, not spun: on a small machine a spinning test holds the core the helper needs.
      while (!QFileInfo::exists(list) && !clock.hasExpired(2000))
        QThread::usleep(100);
      inRenamePass += QFileInfo::exists(list);
    } else {
      QThread::usleep(static_cast<unsigned long>(delayUs(random)));
    }
    ::kill(static_cast<pid_t>(helper.processId()), SIGKILL);
    ASSERT_TRUE(helper.waitForFinished(30000));
    ASSERT_EQ(helper.exitStatus(), QProcess::CrashExit) << "the loop ended by itself";

    // What the start-up does first: the lock of the killed copy is taken over, temporaries
    // go, changes cut short are undone; the lock goes when the start-up's copy ends.
    notices.clear();
    {
      platform::DataRootLock lock(dataRoot);
      ASSERT_EQ(lock.acquire(), platform::DataRootLock::Outcome::Held) << "kill " << kill;
      platform::finishInterruptedWrites(dataRoot);
    }
    restored += static_cast<int>(notices.seen().size());
    // A backup's archive lies outside the data root: the start clears a temporary the kill
    // left there too.
    const Files now = filesBelow(folder.path());
    QStringList wrong = torn(now, version0, version1);
    if (firstRun && contentIn(now, relativeTarget) == kMissing) wrong.removeAll(relativeTarget);
    EXPECT_EQ(wrong, QStringList()) << "kill " << kill;
    // A restore puts back a whole data root: never some files of one and some of the other.
    if (operation == u"restore") {
      EXPECT_TRUE(now == version0 || now == version1) << "kill " << kill;
    }
    if (firstRun) {
      const QString setting = LireValeurReg(QStringLiteral("KillTest"));
      EXPECT_TRUE(setting == killtest::settingValue(0) || setting == killtest::settingValue(1))
          << "kill " << kill;
    }
  }
  RecordProperty("changes_undone", restored);
  RecordProperty("kills_in_rename_pass", inRenamePass);
  // The next start and the next write find nothing in their way.
  notices.clear();
  const ShellServices services(QStringLiteral("Eng"), QStringLiteral("ZWK"), folder.path());
  LibererVerrouRegMort();
  EXPECT_EQ(CreationDossiersDonnees(services, services), std::nullopt);
  ASSERT_TRUE(killtest::run(operation, folder.path(), 0));
  if (operation != u"backup") {
    EXPECT_EQ(filesBelow(folder.path()), version0);
  }
  EXPECT_EQ(contentIn(filesBelow(folder.path()), relativeTarget), contentIn(version0, relativeTarget));
  EXPECT_TRUE(notices.seen().isEmpty()) << notices.texts().join(u'|').toStdString();
}

// A PDF goes where the organiser chose, outside the data root: whenever the export is killed,
// the next start leaves only the PDF there, the old one or the new one, whole. Half the kills
// fall while the export's temporary stands beside the PDF.
TEST(KillTest, AKilledPdfExportLeavesNothingBesideThePdfOnceTheProgramStarts) {
  TempFolder folder;
  const QString operation = QStringLiteral("pdf");
  killtest::prepare(operation, folder.path());
  const QFileInfo pdf(killtest::target(operation, folder.path()));
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delayUs(0, 200000);
  int temporariesLeft = 0;
  for (int kill = 0; kill < killsPerOperation(); ++kill) {
    QProcess helper;
    helper.start(QStringLiteral(WRITE_LOOP), {operation, folder.path()});
    ASSERT_TRUE(helper.waitForReadyRead(30000)) << helper.errorString().toStdString();
    if (kill % 2) {
      QElapsedTimer clock;
      clock.start();
      while (pdf.dir().entryList({QStringLiteral("*.pellandra~*")}, QDir::Files).isEmpty() &&
             !clock.hasExpired(2000))
        QThread::usleep(100);
    } else {
      QThread::usleep(static_cast<unsigned long>(delayUs(random)));
    }
    ::kill(static_cast<pid_t>(helper.processId()), SIGKILL);
    ASSERT_TRUE(helper.waitForFinished(30000));
    temporariesLeft += !pdf.dir().entryList({QStringLiteral("*.pellandra~*")}, QDir::Files).isEmpty();

    QProcess start;
    start.start(QStringLiteral(WRITE_LOOP), {QStringLiteral("start"), folder.path()});
    ASSERT_TRUE(start.waitForFinished(30000));
    ASSERT_EQ(start.exitCode(), 0);
    const QStringList left = pdf.dir().entryList(QDir::Files | QDir::Hidden);
    EXPECT_TRUE(left.isEmpty() || left == QStringList{pdf.fileName()}) << left.join(u' ').toStdString();
    if (QFileInfo::exists(pdf.filePath())) {
      const QByteArray content = TempFolder::read(pdf.filePath());
      EXPECT_TRUE(content.startsWith("%PDF") && content.trimmed().endsWith("%%EOF")) << "kill " << kill;
    }
  }
  RecordProperty("temporaries_left_by_kills", temporariesLeft);
}

INSTANTIATE_TEST_SUITE_P(EveryWritingOperation, KillTest, ::testing::ValuesIn(operationNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return QString::fromStdString(info.param).remove(u'-').toStdString();
                         });
