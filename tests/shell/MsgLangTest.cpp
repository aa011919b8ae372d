/*
 * Exercises the message-dialog texts: the titles and the default and escape buttons a dialog is
 * prepared with, the captions loaded from a numbered .lng file in the language folder, the
 * fall-back to built-in French texts, and the choice of file by an interface's position in the
 * sorted list. Each fixture test points the language folder at a temporary folder of its own and
 * resets to the built-in texts before and after, so no loaded file leaks into another test. It
 * also checks the locale-to-identifier mapping and the task message box's title and content.
 */
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Each test starts from the built-in texts and a language folder of its own.
class MsgLangTest : public testing::Test {
protected:
  // Loading the id "none" fails, since only numbers name a file, and a failed load puts the
  // built-in texts back.
  void SetUp() override {
    setLangFolder(folder.path());
    ChargeFichLng(QStringLiteral("none"));
  }
  void TearDown() override { ChargeFichLng(QStringLiteral("none")); }
  // The information title carries the id, e.g. "Information 1036", so a test can tell which file
  // was loaded.
  void writeLang(const QString& id,
                 const QByteArray& buttonNames = "Yes=&Yes\nNo=&No\nOK=OK\nCancel=Cancel\n") {
    folder.write(id + ".lng", "[DLG Type]\nDlgWarning=Warning\nDlgError=Error\nDlgInformation=Information " +
                                  id.toUtf8() + "\nDlgConfirm=Confirm\n\n[Button Names]\n" + buttonNames);
  }
  TempFolder folder;
};

struct DialogCase {
  const char* title;
  MsgDlgType type;
  MsgDlgButtons buttons;
  // Null means the dialog is expected to carry the application's own title.
  const char* shownTitle;
  MsgDlgBtn defaultButton;
  MsgDlgBtn escapeButton;
};

TEST_F(MsgLangTest, TitlesAndDefaultAndEscapeButtons) {
  // The cases show the rules: mtCustom with an empty title takes the application title, other
  // types take the built-in French word, and a given title wins. Yes or OK is the default when
  // present, and Retry is preferred over Abort. For escape, Cancel is preferred over No, and mbOK
  // is reported when the set has neither.
  const DialogCase cases[] = {
      {"", mtInformation, {mbOK}, "Information", mbOK, mbOK},
      {"", mtError, {mbOK}, "Erreur", mbOK, mbOK},
      {"", mtWarning, {mbOK, mbCancel}, "Avertissement", mbOK, mbCancel},
      {"", mtConfirmation, {mbYes, mbNo}, "Confirmation", mbYes, mbNo},
      {"Fermeture", mtCustom, {mbYes, mbNo}, "Fermeture", mbYes, mbNo},
      {"", mtCustom, {mbYes, mbNo, mbCancel}, nullptr, mbYes, mbCancel},
      {"", mtCustom, {mbYes, mbNo, mbCancel, mbYesToAll}, nullptr, mbYes, mbCancel},
      {"T", mtWarning, {mbAbort, mbRetry, mbIgnore}, "T", mbRetry, mbOK},
  };
  for (const DialogCase& c : cases) {
    const MessageDialog d = prepareMsgDlg(c.title, "text", c.type, c.buttons, 0);
    EXPECT_EQ(d.title, c.shownTitle ? QString::fromUtf8(c.shownTitle) : applicationTitle()) << c.title;
    EXPECT_EQ(d.defaultButton, c.defaultButton) << d.title.toStdString();
    EXPECT_EQ(d.escapeButton, c.escapeButton) << d.title.toStdString();
  }
}

TEST_F(MsgLangTest, CaptionsComeFromTheLoadedFileForTheButtonsOfTheSet) {
  writeLang("1033", "Yes=&Yes\nNo=&No\nOK=OK\n"); // no Cancel
  ASSERT_TRUE(ChargeFichLng(1033));
  RecordingNotices notices;
  // The recorder returns this answer from the dialog it is shown, and MsgDlgLng passes that answer
  // back.
  notices.answer(mrCancel);
  EXPECT_EQ(MsgDlgLng("", "Quit?", mtConfirmation, {mbYes, mbNo, mbCancel, mbClose}), mrCancel);
  const MessageDialog& d = notices.seen().at(0).dialog;
  EXPECT_EQ(d.title, QStringLiteral("Confirm"));
  EXPECT_EQ(d.text, QStringLiteral("Quit?"));
  // These captions come from the [Button Names] section of the 1033.lng written just above.
  EXPECT_EQ(d.captions[mbYes], QStringLiteral("&Yes"));
  EXPECT_EQ(d.captions[mbNo], QStringLiteral("&No"));
  // A key the file lacks gives an empty caption, not the built-in one.
  EXPECT_TRUE(d.captions[mbCancel].isEmpty());
  EXPECT_FALSE(d.captions[mbCancel].isNull());
  // Close keeps the desktop's word; buttons outside the set get nothing.
  EXPECT_TRUE(d.captions[mbClose].isNull());
  EXPECT_TRUE(d.captions[mbOK].isNull());
  // The custom type's title is the application's, whatever the file says.
  EXPECT_EQ(prepareMsgDlg("", "", mtCustom, {mbOK}, 0).title, applicationTitle());
}

TEST_F(MsgLangTest, MissingFileOrUnsafeIdGivesTheBuiltInFrenchTexts) {
  writeLang("1033");
  ASSERT_TRUE(ChargeFichLng("1033"));
  // The loaded file differs from the built-in texts, so the next checks prove that a failed load
  // replaces it rather than keeping it.
  EXPECT_NE(dialogTexts(), builtInDialogTexts());
  // No 1036.lng exists in the folder, so the load fails and the texts return to the built-in
  // French ones.
  EXPECT_FALSE(ChargeFichLng("1036"));
  EXPECT_EQ(dialogTexts(), builtInDialogTexts());
  EXPECT_EQ(dialogTexts().captions[mbYes], QStringLiteral("&Oui"));
  EXPECT_EQ(dialogTexts().titles[mtInformation], QStringLiteral("Information"));
  // An id is a number: nothing else may name a file, inside the folder or out of it.
  folder.write("x.lng", "[Button Names]\nYes=X\n");
  EXPECT_FALSE(ChargeFichLng("x"));
  EXPECT_FALSE(ChargeFichLng("../1033"));
  EXPECT_EQ(dialogTexts(), builtInDialogTexts());
}

TEST_F(MsgLangTest, InterfaceLanguageChoosesByPositionInTheSortedList) {
  // One file: neither interface finds its position; the texts loaded before stay.
  writeLang("1036");
  ChargeFichLngInterface("Eng");
  EXPECT_EQ(dialogTexts(), builtInDialogTexts());
  // Two files: English takes the second; French still finds nothing and keeps it.
  writeLang("1033");
  ChargeFichLngInterface("Eng");
  EXPECT_EQ(dialogTexts().titles[mtInformation], QStringLiteral("Information 1036"));
  ChargeFichLngInterface("Frc");
  EXPECT_EQ(dialogTexts().titles[mtInformation], QStringLiteral("Information 1036"));
  // Three files, listed 1031, 1033, 1036: English loads 1033, French 1036.
  writeLang("1031");
  ChargeFichLngInterface("Eng");
  EXPECT_EQ(dialogTexts().titles[mtInformation], QStringLiteral("Information 1033"));
  ChargeFichLngInterface("Frc");
  EXPECT_EQ(dialogTexts().titles[mtInformation], QStringLiteral("Information 1036"));

  const QList<LangFile> files = ListLangFiles(folder.path());
  ASSERT_EQ(files.size(), 3);
  EXPECT_EQ(files[1].id, 1033);
  EXPECT_EQ(files[1].name, QStringLiteral("English (United States)"));
  QStringList names;
  folder.write("sub.lng.txt", "");
  QDir(folder.path()).mkdir("dir.lng");
  // Only files whose name ends in .lng are listed: sub.lng.txt and the directory dir.lng are left
  // out. Names come back as bare ids in ascending order.
  ListeFichiersLng(folder.path(), names);
  EXPECT_EQ(names, QStringList({"1031", "1033", "1036"}));
}

TEST_F(MsgLangTest, ShippedFilesLoadTheirCaptions) {
  // The folder is switched to the files shipped with the sources, so these checks follow their
  // contents rather than writeLang's.
  setLangFolder(QStringLiteral(PELLANDRA_SOURCE_DIR "/resources/Lang"));
  ChargeFichLngInterface("Eng");
  EXPECT_EQ(dialogTexts().captions[mbCancel], QStringLiteral("Cancel"));
  EXPECT_EQ(dialogTexts().titles[mtConfirmation], QStringLiteral("Confirm"));
  ChargeFichLngInterface("Frc");
  // The shipped French file gives the same Yes caption as the built-in texts.
  EXPECT_EQ(dialogTexts().captions[mbYes], QStringLiteral("&Oui"));
}

TEST(MsgLangLocale, WindowsLanguageIdentifiers) {
  EXPECT_EQ(windowsLanguageId(QLocale(QLocale::French, QLocale::France)), 1036);
  EXPECT_EQ(windowsLanguageId(QLocale(QLocale::French, QLocale::Canada)), 3084);
  EXPECT_EQ(windowsLanguageId(QLocale(QLocale::English, QLocale::UnitedKingdom)), 2057);
  // A locale with no identifier of its own, such as English in India, gets 1033, the id that
  // ListLangFiles names English (United States); the C locale gets 0.
  EXPECT_EQ(windowsLanguageId(QLocale(QLocale::English, QLocale::India)), 1033);
  EXPECT_EQ(windowsLanguageId(QLocale::c()), 0);
}

TEST(TskMessageBoxTest, TitleAndContent) {
  RecordingNotices notices;
  const ShellServices services("Eng", "ZWK", "/d");
  // With an empty first text the content is the body alone; otherwise that text comes first on its
  // own line, as the second call shows. The fifth argument becomes the title.
  services.TskMessageBox(0, "", "", "Line 1\nLine 2", "Help", 64);
  services.TskMessageBox(0, "Screen", "", "Body", "Title", 64);
  ASSERT_EQ(notices.seen().size(), 2);
  EXPECT_EQ(notices.seen()[0].kind, RecordingNotices::Kind::Task);
  EXPECT_EQ(notices.seen()[0].title, QStringLiteral("Help"));
  EXPECT_EQ(notices.seen()[0].text, QStringLiteral("Line 1\nLine 2"));
  EXPECT_EQ(notices.seen()[1].text, QStringLiteral("Screen\nBody"));
}

} // namespace
