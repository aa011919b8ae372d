/*
 * Checks the progress window Tfrmgauge once it is installed as the program's progress: while a
 * platform::ProgressJob lives, the window is shown, not modal, titled in the services' language,
 * shows each step as a percentage of the job's maximum and refuses to close. It is hidden when the
 * job ends, whether by leaving its scope or by an exception.
 */
#include "shell/windows/gauge.h"
#include "shell/Services.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The progress window installed as the program's progress, for one test.
struct InstalledGauge {
  explicit InstalledGauge(const InterfaceTexts& texts) : gauge(texts) { platform::setProgress(&gauge); }
  // Uninstalling in the destructor leaves the program holding no pointer to a destroyed gauge.
  ~InstalledGauge() { platform::setProgress(nullptr); }
  Tfrmgauge gauge;
};

TEST(gaugeTest, ShowsPercentAndRefusesToClose) {
  ShellServices services("Eng", "ZWK", "/d");
  InstalledGauge installed(services);
  Tfrmgauge& gauge = installed.gauge;
  {
    platform::ProgressJob job;
    EXPECT_TRUE(gauge.isVisible());
    EXPECT_FALSE(gauge.isModal());
    EXPECT_EQ(gauge.windowTitle(), QStringLiteral("Progress"));
    job.step(QStringLiteral("Page 1 / 5"), 80);
    EXPECT_EQ(gauge.ProgressBar1->text(), QStringLiteral("80%"));
    EXPECT_FALSE(gauge.close());
    QTest::keyClick(&gauge, Qt::Key_Escape);
    EXPECT_TRUE(gauge.isVisible());
  }
  EXPECT_FALSE(gauge.isVisible());
  // The next job's maximum and first label replace the last ones.
  platform::ProgressJob next(200);
  next.step(QStringLiteral("Card 50"), 50);
  // A step of 50 on a maximum of 200 shows 25%, while the first job's step of 80 showed 80%.
  EXPECT_EQ(gauge.ProgressBar1->text(), QStringLiteral("25%"));
  EXPECT_EQ(gauge.Label1->text(), QStringLiteral("Card 50"));
}

TEST(gaugeTest, HiddenWhenTheJobFails) {
  ShellServices services("Frc", "ZWK", "/d");
  InstalledGauge installed(services);
  EXPECT_THROW(
      {
        platform::ProgressJob job(10);
        EXPECT_EQ(installed.gauge.windowTitle(), QStringLiteral("Patientez"));
        throw std::runtime_error("disk full");
      },
      std::runtime_error);
  EXPECT_FALSE(installed.gauge.isVisible());
}

} // namespace
