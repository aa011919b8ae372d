// Every test program runs inside a QApplication in a temporary home.
#include "platform/Pictures.h"
#include "platform/windows/Application.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#if defined(QT_NO_DEBUG) && !defined(QT_FORCE_ASSERTS)
#error "Tests are built with Qt's assertions: Q_ASSERT must stay active"
#endif

int main(int argc, char** argv) {
  TemporaryHome home;
  platform::Application app(argc, argv);
  platform::setPictureHelper({QStringLiteral(PELLANDRA_PICTURE_HELPER), 2});
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
