#pragma once

// What every walk over the program's windows starts from: a first run's settings, a home of
// its own, the English program, every message recorded rather than shown.

#include "app/AppWindowOpeners.h"
#include "shell/Services.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QApplication>

#include <gtest/gtest.h>

class ProgramWindowsTest : public ::testing::Test {
protected:
  void SetUp() override { clearSettings(); }
  // The main window applies the screen font to the whole program: the next test starts afresh.
  void TearDown() override { QApplication::setFont(startFont); }
  const QFont startFont = QApplication::font();
  RecordingNotices notices;
  TempFolder home;
  ShellServices services{"Eng", "ZWK", home.path()};
  AppWindowOpeners openers{services, nullptr};
};
