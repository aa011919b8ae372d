#include "ProgramWindows.h"
#include "app/AppWindowOpeners.h"
#include "draw/windows/AAETirage.h"
#include "draw/windows/Tirage.h"
#include "games/windows/CreaTir.h"
#include "shell/Services.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Names every widget shown as a window of its own while it watches.
class ShownWindows : public QObject {
public:
  ShownWindows() { qApp->installEventFilter(this); }
  ~ShownWindows() override { qApp->removeEventFilter(this); }
  QStringList names;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget && widget->isWindow())
      names << QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
    return false;
  }
};

} // namespace

// Making a window shows nothing: a control shown before it has its place in a window would flash
// on the desk as a little window of its own, as the program starts or a draw opens (and a window
// manager may give it the keyboard as it goes). Some controls show only in one language or edition.
TEST(NoStrayWindowTest, MakingTheProgramsWindowsShowsNoWindow) {
  RecordingNotices notices;
  TempFolder home;
  for (const char* language : {"Eng", "Frc"})
    for (const char* edition : {"ZWK", "VYQ"}) {
      clearSettings();
      ShellServices services(language, edition, home.path());
      AppWindowOpeners openers(services, nullptr);
      ShownWindows shown;
      forEachProgramWindow(services, openers, [](QWidget&, const QString&) {});
      draw::DrawStart start;
      start.gamePath = services.gamesFolder() + QStringLiteral("Game.dat");
      TfrmTirage loto(services, start);
      start.bingo = true;
      TfrmAAETirage bingo(services, start);
      TfrmCreaTir creation(services);
      EXPECT_TRUE(shown.names.isEmpty())
          << language << ' ' << edition << ": " << shown.names.join(u", ").toStdString();

      // Those controls still show in their windows where they belong.
      bingo.show();
      creation.show();
      EXPECT_EQ(bingo.sSpeedButton1->isVisible(), !services.english()) << language;
      EXPECT_EQ(creation.RbtChoixBingo->isVisible(), services.VERSION_VYQ_ZWK != QLatin1String("VYQ"))
          << edition;
    }
}
