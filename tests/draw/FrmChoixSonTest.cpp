/*
 * Checks the sound-choice dialog against two temporary folders. The fixture fills a program
 * folder's "Sons" with four small files, points the "LocaAppCart" setting and the program-folder
 * variable at the folders, and builds the dialog on shell services. The first test shows the
 * dialog for the "BNG" origin. It then follows a pick, a voice change and the demo button through
 * the settings and a recording player. The second test shows that an empty games-folder setting
 * gives one notice and an empty list.
 */
#include "draw/windows/FrmChoixSon.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/RecordingWavePlayer.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// A program folder whose "Sons" holds two counter sounds and a spoken number.
struct Sounds {
  // The members, the dialog among them, are built before this body runs; the tests call FormShow
  // only afterwards, once the setting, the files and the variable are in place.
  Sounds() {
    clearSettings();
    EcrireValeurReg("LocaAppCart", folder.path());
    QDir().mkpath(program.file("Sons"));
    // The first test expects only "abc.wav" and "par defaut.wav", in that order, so "07.wav" and
    // the upper-case "tic-tac.WAV" are files the dialog must leave out.
    for (const char* name : {"Sons/par defaut.wav", "Sons/abc.wav", "Sons/07.wav", "Sons/tic-tac.WAV"})
      program.write(name, "RIFF");
    qputenv("PELLANDRA_PROGRAM_DIR", program.path().toLocal8Bit());
  }
  ~Sounds() {
    qunsetenv("PELLANDRA_PROGRAM_DIR");
    clearSettings();
  }
  QStringList listed() const {
    QStringList names;
    for (int i = 0; i < dialog.CbxChoixEffSon->count(); ++i)
      names.append(dialog.CbxChoixEffSon->itemText(i));
    return names;
  }
  TempFolder folder, program;
  ShellServices services{"Frc", "ZWK", folder.path()};
  RecordingNotices notices;
  TFrmSon dialog{services};
};

} // namespace

TEST(FrmChoixSonTest, ListsTheCounterSoundsAndStoresEachChoiceForItsDraw) {
  Sounds s;
  s.dialog.OrigineDde = "BNG";
  s.dialog.FormShow();
  EXPECT_EQ(s.listed(), (QStringList{"abc.wav", "par defaut.wav"}));
  EXPECT_EQ(s.dialog.CbxChoixEffSon->currentText(), "par defaut.wav");
  EXPECT_TRUE(s.dialog.RbtnVoixMasculine->isChecked());
  EXPECT_EQ(LireValeurReg("UChxTypeVoixNum"), "Masc");
  EXPECT_TRUE(LireValeurReg("UInfoSon").isEmpty()); // showing stores no sound

  // setCurrentIndex does not emit activated, so the test emits it as a user's pick would; the
  // stored choice follows that signal.
  s.dialog.CbxChoixEffSon->setCurrentIndex(0);
  emit s.dialog.CbxChoixEffSon->activated(0);
  s.dialog.RbtnVoixAlterne->setChecked(true);
  EXPECT_EQ(LireValeurReg("UInfoSon"), "abc.wav");
  EXPECT_EQ(LireValeurReg("UChxTypeVoixNum"), "Alterne");
  EXPECT_TRUE(LireValeurReg("InfoSon").isEmpty());
  EXPECT_TRUE(LireValeurReg("ChxTypeVoixNum").isEmpty());

  RecordingWavePlayer player;
  s.dialog.BtnDemoSon->click();
  ASSERT_EQ(player.played.size(), 1);
  EXPECT_TRUE(player.played[0].path.endsWith("/Sons/abc.wav"));

  // The 90-ball draw's dialog shows its own choices.
  TFrmSon loto(s.services);
  loto.FormShow();
  EXPECT_TRUE(loto.RbtnVoixMasculine->isChecked());
  EXPECT_EQ(LireValeurReg("ChxTypeVoixNum"), "Masc");
}

TEST(FrmChoixSonTest, WithoutTheGamesFolderSettingTheListStaysEmpty) {
  Sounds s;
  EcrireValeurReg("LocaAppCart", "");
  s.dialog.FormShow();
  EXPECT_EQ(s.notices.texts(), QStringList{s.services.Lgn(329)});
  EXPECT_EQ(s.dialog.CbxChoixEffSon->count(), 0);
}
