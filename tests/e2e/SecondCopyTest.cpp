// One copy of the program per data folder: a second one, started while the first runs (a
// second click on the icon), says so in the interface language and ends, touching nothing,
// not even the journal of a change the first has under way.
#include "EveningSteps.h"
#include "Processes.h"
#include "XSession.h"
#include "texts/Principal.h"

#include "platform/RecordJournal.h"
#include "shell/InterfaceTexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <map>

#include <gtest/gtest.h>

namespace {

// Every file below `folder` with its content and date.
std::map<QString, std::pair<QByteArray, QDateTime>> filesBelow(const QString& folder) {
  std::map<QString, std::pair<QByteArray, QDateTime>> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    files[path] = {file.readAll(), it.fileInfo().lastModified()};
  }
  return files;
}

} // namespace

TEST(SecondCopy, ASecondCopyOnTheSameDataSaysSoAndTouchesNothing) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(e2e::waitForMainWindow(session));
  const QString profile = QFileInfo(session.dataHome()).absolutePath();
  const QString changing = session.dataHome() + QStringLiteral("/CorvantaPlus2B/Cartes/changing.bin");
  QFile file(changing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("NEW bytes") == 9);
  file.close();
  ASSERT_TRUE(platform::journal::write(changing, 9, 9, {{0, "old", "NEW"}}, nullptr));
  const auto before = filesBelow(profile);

  const InterfaceTexts texts(QStringLiteral(PELLANDRA_LANGUAGE), QStringLiteral("ZWK"));
  const QList<qulonglong> windows = session.windows();
  const std::unique_ptr<QProcess> second = session.startAnotherCopy();
  const qulonglong notice = session.waitForWindow(texts.text(texts::ProgramAlreadyOpenTitle));
  ASSERT_TRUE(notice);
  session.keepScreenshot(QStringLiteral("second-copy.png"));
  session.activate(notice);
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(second->waitForFinished(e2e::patient(20000)));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 1);

  EXPECT_TRUE(session.started());
  EXPECT_EQ(filesBelow(profile), before);
  for (const qulonglong window : session.windows())
    EXPECT_TRUE(windows.contains(window)) << session.name(window).toStdString();
}
