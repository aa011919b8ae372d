/*
 * Creates every start-up instance with a fresh profile and English ZWK services, keeping each
 * window alive in a map keyed by instance name until the test ends. Because a repeated name
 * overwrites its entry, comparing the map's size with the instance count catches duplicates. A
 * table of names and type checks then confirms that each listed instance is built as its window's
 * class. The recorded notices confirm that no message was raised along the way.
 */
#include "app/StartupInstances.h"
#include "app/AppWindowOpeners.h"
#include "draw/windows/AAEPatern.h"
#include "draw/windows/FrmChoixSon.h"
#include "draw/windows/ZCartePE.h"
#include "models/windows/AABPresCart.h"
#include "models/windows/AAPresCartCreation.h"
#include "models/windows/AAPresCartEnrgSous.h"
#include "models/windows/AAPresImage.h"
#include "printing/windows/CreaAff.h"
#include "printing/windows/Tbl.h"
#include "sales/windows/GesBas.h"
#include "sales/windows/GestDist.h"
#include "sales/windows/RetirCart.h"
#include "sales/windows/VteDir.h"
#include "sales/windows/frmGestPlc.h"
#include "shell/Services.h"
#include "shell/windows/ExImp.h"
#include "shell/windows/ExImpZip.h"
#include "shell/windows/FrmRecupTir.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// True when the widget's dynamic type is Window or derives from it; the cast pointer converts to
// bool, so a null widget gives false.
template <class Window> bool isA(const QWidget* widget) { return dynamic_cast<const Window*>(widget); }

} // namespace

// Every start-up instance is created on a fresh profile, and each is one of the program's
// windows: no bare dialog stands in for a window that is made elsewhere (the draw screens
// and the automation dialog are made for each draw).
TEST(StartupInstancesTest, EveryInstanceIsCreatedAndTheProgramsWindowsAreReal) {
  RecordingNotices notices;
  // Settings are cleared before the services are built, so every instance is created against a
  // first run's settings.
  clearSettings();
  TempFolder home;
  ShellServices services("Eng", "ZWK", home.path());
  AppWindowOpeners openers(services, nullptr);
  std::map<QString, std::unique_ptr<QWidget>> created;
  for (const StartupInstance& window : startupInstances()) {
    std::unique_ptr<QWidget> widget = window.create(services, openers);
    ASSERT_TRUE(widget) << window.instance.toStdString();
    // typeid on the dereferenced widget gives its dynamic type, so this fails only for an object
    // that is exactly a QDialog, not for a subclass.
    EXPECT_NE(typeid(*widget), typeid(QDialog)) << window.instance.toStdString();
    created[window.instance] = std::move(widget);
  }
  for (const char* perDraw : {"frmTirage", "frmAAETirage", "frmAutom"})
    EXPECT_FALSE(created.contains(QString::fromLatin1(perDraw))) << perDraw;
  EXPECT_EQ(created.size(), startupInstances().size()) << "an instance name is repeated";

  const std::pair<const char*, bool (*)(const QWidget*)> windows[] = {
      {"frmGstPlc", isA<TfrmGstPlc>},
      {"frmGesBAs", isA<TfrmGesBAs>},
      {"frmGestDist", isA<TfrmGestDist>},
      {"frmRetir", isA<TfrmRetir>},
      {"frmVDir", isA<TfrmVDir>},
      {"FrmTbl", isA<TFrmTbl>},
      {"FrmCraff", isA<TFrmCraff>},
      {"frmExpVx", isA<TfrmExpVx>},
      {"frmExp", isA<TfrmExp>},
      {"FrmModeleEnrgSous", isA<TFrmModeleEnrgSous>},
      {"FrmChxImage", isA<TFrmChxImage>},
      {"FrmPresntCart", isA<TFrmPresntCart>},
      {"FrmCreationMdl", isA<TFrmCreationMdl>},
      {"FrmReprt", isA<TFrmReprt>},
      {"ZCartePnl", isA<TZCartePnl>},
      {"FrmSon", isA<TFrmSon>},
      {"FrmPat", isA<TFrmPat>},
  };
  for (const auto& [instance, is] : windows) {
    const auto found = created.find(QString::fromLatin1(instance));
    // ASSERT ends the test here when the name is absent, so the next line never dereferences
    // end().
    ASSERT_NE(found, created.end()) << instance;
    EXPECT_TRUE(is(found->second.get())) << instance;
  }
  EXPECT_TRUE(notices.seen().isEmpty()) << notices.texts().join(u'|').toStdString();
}
