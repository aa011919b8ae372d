// Every writing operation, killed (SIGKILL) at random moments in a helper process: the
// file it writes is afterwards the old one or the new one, whole, and nothing it left
// trips the next start or the next write. KILLTEST_KILLS sets the kills per operation.
#include "WriteOperations.h"

#include "shell/DataFolders.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>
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

QByteArray contentOf(const QString& path) {
  return QFileInfo::exists(path) ? TempFolder::read(path) : "missing";
}

// Files of the target's folder that were not there before the kills.
QStringList strays(const QString& target, const QStringList& before) {
  QStringList names = QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden);
  names.removeAll(QFileInfo(target).fileName());
  for (const QString& name : before)
    names.removeAll(name);
  return names;
}

// "name.XXXXXX": an extension no listing of the program takes.
bool isTemporaryOf(const QString& name, const QString& target) {
  const QString prefix = QFileInfo(target).fileName() + u'.';
  return name.startsWith(prefix) && name.size() == prefix.size() + 6 &&
         !name.sliced(prefix.size()).contains(u'.');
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
  killtest::prepare(operation, folder.path());
  // The two states the operation leaves; it starts from version 0.
  ASSERT_TRUE(killtest::run(operation, folder.path(), 1));
  const QByteArray version1 = contentOf(target);
  ASSERT_TRUE(killtest::run(operation, folder.path(), 0));
  const QByteArray version0 = contentOf(target);
  const bool firstRun = operation == u"first-run";
  if (!firstRun) {
    ASSERT_NE(version0, version1);
  }
  const QStringList before = QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden);

  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delayUs(0, 40000);
  int leftovers = 0;
  for (int kill = 0; kill < killsPerOperation(); ++kill) {
    QProcess helper;
    helper.start(QStringLiteral(WRITE_LOOP), {operation, folder.path()});
    ASSERT_TRUE(helper.waitForReadyRead(30000)) << helper.errorString().toStdString();
    QThread::usleep(static_cast<unsigned long>(delayUs(random)));
    ::kill(static_cast<pid_t>(helper.processId()), SIGKILL);
    ASSERT_TRUE(helper.waitForFinished(30000));
    ASSERT_EQ(helper.exitStatus(), QProcess::CrashExit) << "the loop ended by itself";

    const QByteArray now = contentOf(target);
    if (firstRun) {
      // The base is rewritten after it was removed: whole, or not there yet.
      EXPECT_TRUE(now == version0 || now == "missing") << "kill " << kill;
      const QString setting = LireValeurReg(QStringLiteral("KillTest"));
      EXPECT_TRUE(setting == killtest::settingValue(0) || setting == killtest::settingValue(1))
          << "kill " << kill;
    } else {
      EXPECT_TRUE(now == version0 || now == version1) << "kill " << kill << ": " << now.size() << " bytes";
    }
    // Only a temporary of the target may be left, which no listing of the program shows.
    for (const QString& name : strays(target, before)) {
      EXPECT_TRUE(isTemporaryOf(name, target)) << name.toStdString();
      ++leftovers;
    }
  }
  // The next start and the next write find nothing in their way, and clear what was left.
  const ShellServices services(QStringLiteral("Eng"), QStringLiteral("ZWK"), folder.path());
  LibererVerrouRegMort();
  EXPECT_EQ(CreationDossiersDonnees(services, services), std::nullopt);
  ASSERT_TRUE(killtest::run(operation, folder.path(), 0));
  EXPECT_EQ(contentOf(target), version0);
  EXPECT_EQ(strays(target, before), QStringList()) << leftovers << " temporaries were left by the kills";
  EXPECT_TRUE(notices.seen().isEmpty()) << notices.texts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWritingOperation, KillTest, ::testing::ValuesIn(operationNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return QString::fromStdString(info.param).remove(u'-').toStdString();
                         });
