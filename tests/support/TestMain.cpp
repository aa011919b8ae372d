// Every test program runs inside a QApplication in a temporary home.
#include "platform/Application.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  TemporaryHome home;
  platform::Application app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
