#include "platform/windows/MenuAtClick.h"

#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window with a button that opens a menu, and a pointer that has gone on by the time the
// program answers a press: it moves away as the button is pressed.
struct MenuButton {
  MenuButton() {
    window.setGeometry(100, 100, 400, 300);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&button);
    menu.addAction(QStringLiteral("Permanent - without Grid"));
    QObject::connect(&button, &QPushButton::pressed, [] { QCursor::setPos(kPointerGoneTo); });
    QObject::connect(&button, &QPushButton::clicked, [this] { platform::popupAtClick(menu, button); });
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  ~MenuButton() { menu.hide(); }
  static constexpr QPoint kPointerGoneTo{700, 20};
  QWidget window;
  QPushButton button{QStringLiteral("Standing")};
  QMenu menu;
};

} // namespace

TEST(MenuAtClickTest, AClickedMenuStandsWhereTheClickWasMadeAndAKeyedOneBelowItsButton) {
  {
    MenuButton clicked;
    const QPoint at(20, 5);
    QTest::mouseClick(&clicked.button, Qt::LeftButton, {}, at);
    ASSERT_TRUE(clicked.menu.isVisible());
    EXPECT_EQ(clicked.menu.pos(), clicked.button.mapToGlobal(at));
  }
  {
    MenuButton keyed;
    keyed.button.setFocus();
    QTest::keyClick(&keyed.button, Qt::Key_Space);
    ASSERT_TRUE(keyed.menu.isVisible());
    EXPECT_EQ(keyed.menu.pos(), keyed.button.mapToGlobal(QPoint(0, keyed.button.height())));
  }
}
