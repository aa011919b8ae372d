#include "FuzzTargets.h"

#include "platform/Paths.h"
#include "support/RecordingNotices.h"

#include <QFile>

#include <gtest/gtest.h>

// Every input that once crashed, hung or exhausted a reader (fuzz/regressions/<reader>/) is
// read again: the reader comes back, and refuses it where it refuses anything.
TEST(FuzzRegressionsTest, EveryCaseFoundIsReadAgainAndRefused) {
  RecordingNotices notices;
  int cases = 0;
  for (const fuzz::Target& target : fuzz::targets()) {
    const QString folder = QStringLiteral(PELLANDRA_FUZZ_REGRESSIONS "/") + QLatin1String(target.name) + u'/';
    for (const QString& name : platform::listFiles(folder, QString())) {
      SCOPED_TRACE((folder + name).toStdString());
      QFile file(folder + name);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const bool accepted = target.run(file.readAll());
      if (target.refuses) {
        EXPECT_FALSE(accepted);
      }
      ++cases;
    }
  }
  // The three pictures that crashed, hung and exhausted the program at least.
  EXPECT_GE(cases, 3);
}
