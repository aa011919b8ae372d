/*
 * Tests two application-wide behaviours. An exception escaping an event handler is reported as one
 * error notice with its message, and the program goes on. The window title is the program's file
 * name with its first letter capitalised.
 */
#include "platform/Notices.h"
#include "support/RecordingNotices.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Throwing : public QObject {
protected:
  // Throwing on a User event lets the test see what the application does with an escaping
  // exception.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("disk full");
    return QObject::event(e);
  }
};

} // namespace

TEST(ApplicationTest, ErrorEscapingAHandlerShowsTheErrorBoxAndTheProgramGoesOn) {
  RecordingNotices notices;
  Throwing target;
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&target, &event);
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].kind, RecordingNotices::Kind::Error);
  EXPECT_EQ(notices.seen()[0].text, QStringLiteral("disk full"));
}

TEST(ApplicationTest, TitleIsTheProgramFileNameCapitalised) {
  // This test program is "platform_tests".
  EXPECT_EQ(platform::applicationTitle(), QStringLiteral("Platform_tests"));
}
