/*
 * Tests the announcement and display helpers of the draw: the sound files that speak a number in
 * the English or French voice, their playing one after another, the counter sounds and where their
 * stored name may point, the step sequence that paces an announcement, and the board themes, label
 * digits, card cells and card lookup. ProgramFolder builds a temporary program folder of short
 * wave files, which the lookups search under the path they are given. Tests that store voice
 * choices clear the settings before and after, so the choices do not reach other tests.
 */
#include "draw/SpokenNumbers.h"
#include "draw/StepSequence.h"
#include "draw/TirageDisplay.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "platform/WaveFile.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/RecordingWavePlayer.h"
#include "support/TempFolder.h"

#include <QDir>

#include "StepTimer.h"

#include <gtest/gtest.h>

namespace {

// A program folder holding the given sound files (each a short real wave file).
struct ProgramFolder {
  // Each file is a path relative to the folder; its subfolder, such as "Sons", is made first so
  // the write has somewhere to go. Each file holds 100 zero samples at 8000 Hz, so 12.5 ms of
  // silence.
  explicit ProgramFolder(const QStringList& files) {
    for (const QString& file : files) {
      QDir().mkpath(QFileInfo(folder.file(file)).path());
      folder.write(file, platform::waveBytes(std::vector<std::int16_t>(100), 8000));
    }
  }
  QString path() const { return folder.path(); }
  // Turns the absolute paths the lookups return into folder-relative ones, so expectations do not
  // depend on where the temporary folder lies.
  QStringList relative(const QStringList& paths) const {
    QStringList out;
    for (const QString& p : paths)
      out.append(QDir(folder.path()).relativeFilePath(p));
    return out;
  }
  TempFolder folder;
};

// The step is 1 below 20 and 10 from there on: 1, 2, ..., 19, then 20, 30, ..., 90, so 27 files,
// each named with two digits, such as "Sons/07.wav".
QStringList announcementEnglishWords() {
  QStringList files;
  for (int n = 1; n <= 90; n += n < 20 ? 1 : 10)
    files.append(QStringLiteral("Sons/%1.wav").arg(n, 2, 10, QChar(u'0')));
  return files;
}

} // namespace

// Numbers below 20 and round tens have a word of their own; any other is two files, tens then
// units, so 45 is 40 then 05.
TEST(SpokenNumbersTest, EnglishNumbersAreTheirWordOrTheirTensThenTheirUnits) {
  const ProgramFolder program(announcementEnglishWords());
  int alternation = 1;
  const struct {
    int number;
    QStringList files;
  } cases[] = {
      {7, {"Sons/07.wav"}},
      {20, {"Sons/20.wav"}},
      {21, {"Sons/20.wav", "Sons/01.wav"}},
      {45, {"Sons/40.wav", "Sons/05.wav"}},
      {71, {"Sons/70.wav", "Sons/01.wav"}},
      {90, {"Sons/90.wav"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(program.relative(draw::spokenNumberFiles(c.number, true, draw::GameKind::Loto90, alternation,
                                                       program.path())),
              c.files)
        << c.number;
  // The English voice leaves the alternation counter as it was.
  EXPECT_EQ(alternation, 1);
}

// The English set must be whole: without 50 even 7 gets no file. A number past 90 gets no file
// either, and a notice is recorded.
TEST(SpokenNumbersTest, AMissingEnglishWordSilencesEveryNumberAndAnOutOfRangeNumberIsSaid) {
  QStringList words = announcementEnglishWords();
  words.removeAll("Sons/50.wav");
  const ProgramFolder program(words);
  int alternation = 1;
  EXPECT_TRUE(
      draw::spokenNumberFiles(7, true, draw::GameKind::Loto90, alternation, program.path()).isEmpty());
  RecordingNotices notices;
  EXPECT_TRUE(
      draw::spokenNumberFiles(91, false, draw::GameKind::Loto90, alternation, program.path()).isEmpty());
  EXPECT_EQ(notices.texts(), QStringList{"erreur: code exclus de la fontion"});
}

// The program folder is empty yet one file comes back each time, so the French files are not
// checked on disk. The voice lambda returns an empty text unless exactly one file is named.
TEST(SpokenNumbersTest, FrenchVoiceOfEachGameKindAndTheAlternationTheyShare) {
  clearSettings();
  const ProgramFolder program({});
  const auto voice = [&program](int number, draw::GameKind kind, int& alternation) {
    const QStringList files = draw::spokenNumberFiles(number, false, kind, alternation, program.path());
    return files.size() == 1 ? program.relative(files).front() : QString();
  };
  int alternation = 1;
  EXPECT_EQ(voice(5, draw::GameKind::Loto90, alternation), "Sons/Masculins/05.wav"); // nothing stored
  // The 90-ball voice reads "ChxTypeVoixNum" and the 75-ball one reads "UChxTypeVoixNum".
  EcrireValeurReg("ChxTypeVoixNum", "Fem");
  EcrireValeurReg("UChxTypeVoixNum", "Alterne");
  EXPECT_EQ(voice(5, draw::GameKind::Loto90, alternation), "Sons/Feminins/05.wav");
  EXPECT_EQ(voice(12, draw::GameKind::Bingo75, alternation), "Sons/Masculins/12.wav");
  // With both kinds set to alternate, their picks share one counter: a female voice for the
  // 90-ball number, then a male one for the 75-ball number.
  EcrireValeurReg("ChxTypeVoixNum", "Alterne");
  EXPECT_EQ(voice(40, draw::GameKind::Loto90, alternation), "Sons/Feminins/40.wav");
  EXPECT_EQ(voice(41, draw::GameKind::Bingo75, alternation), "Sons/Masculins/41.wav");
  EXPECT_EQ(alternation, 2);
  EcrireValeurReg("ChxTypeVoixNum", "Robot"); // no such voice: the male one
  EXPECT_EQ(voice(9, draw::GameKind::Loto90, alternation), "Sons/Masculins/09.wav");
  // Cleared again so the voice choices stored here do not reach later tests.
  clearSettings();
}

// Only the first file starts at once; each later one starts when the one before ends, and the
// callback runs after the last one ends.
TEST(SpokenNumbersTest, PlayInTurnPlaysEachFileToItsEndThenGoesOn) {
  RecordingWavePlayer player;
  bool done = false;
  draw::playInTurn({"a.wav", "b.wav"}, [&done] { done = true; });
  ASSERT_EQ(player.played.size(), 1);
  EXPECT_TRUE(player.endCurrent());
  ASSERT_EQ(player.played.size(), 2);
  EXPECT_EQ(player.played[1].path, "b.wav");
  EXPECT_FALSE(done);
  EXPECT_TRUE(player.endCurrent());
  EXPECT_TRUE(done);
}

// The list leaves out "07.wav", the upper-case "loud.WAV" and the text file, and orders the rest
// without regard to case.
TEST(CounterSoundsTest, ListedNamesAndTheStoredNameStaysInsideTheSoundsFolder) {
  const ProgramFolder program({"SonsEng/by default.wav", "SonsEng/07.wav", "SonsEng/abc.wav",
                               "SonsEng/Pup.wav", "SonsEng/loud.WAV", "SonsEng/notes.txt"});
  EXPECT_EQ(draw::counterSoundNames(draw::counterSoundFolder(program.path(), true)),
            (QStringList{"abc.wav", "by default.wav", "Pup.wav"}));

  // Only the file-name part of a stored name is kept, with backslashes taken as separators too,
  // and it is joined to the sounds folder; an empty name gives the default sound.
  const QString folder = program.path() + "/SonsEng/";
  const struct {
    const char* stored;
    QString path;
  } cases[] = {
      {"", folder + "by default.wav"},
      {"abc.wav", folder + "abc.wav"},
      {"../../elsewhere/x.wav", folder + "x.wav"},
      {"C:\\Windows\\Media\\ding.wav", folder + "ding.wav"},
      {"/etc/passwd", folder + "passwd"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(draw::counterSoundPath(program.path(), true, QString::fromLatin1(c.stored)), c.path)
        << c.stored;
  // The French folder is "Sons" and its default sound is "par defaut.wav".
  EXPECT_EQ(draw::counterSoundPath(program.path(), false, ""), program.path() + "/Sons/par defaut.wav");
}

// A then step runs at once; a pause arms the timer for its milliseconds and goes on only when the
// timer fires; a wait goes on when its Resume is called, and a Resume called inside the wait goes
// straight on. running() stays true while a step is waiting.
TEST(StepSequenceTest, RunsActionsInOrderAcrossPausesAndWaits) {
  StepTimer timer;
  draw::StepSequence steps(timer);
  QStringList log;
  draw::StepSequence::Resume later;
  steps.then([&] { log << "a"; })
      .pause(1800)
      .then([&] { log << "b"; })
      .waitFor([&](draw::StepSequence::Resume resume) { later = std::move(resume); })
      .waitFor([&](draw::StepSequence::Resume resume) {
        log << "c";
        resume(); // ends at once: goes straight on
      })
      .then([&] { log << "d"; });
  steps.run();
  EXPECT_EQ(log, QStringList{"a"});
  EXPECT_EQ(timer.due, 1800);
  timer.fire();
  EXPECT_EQ(log, (QStringList{"a", "b"}));
  EXPECT_TRUE(steps.running());
  later();
  EXPECT_EQ(log, (QStringList{"a", "b", "c", "d"}));
  EXPECT_FALSE(steps.running());
  later(); // a second resume of a finished wait does nothing
  EXPECT_EQ(log.size(), 4);
}

// After cancel, the queued step never runs, even when the stale Resume is called. The sequence can
// still be used: a new pause and step run when the timer fires.
TEST(StepSequenceTest, CancelDropsWhatIsQueuedAndAStaleResumeDoesNothing) {
  StepTimer timer;
  draw::StepSequence steps(timer);
  int ran = 0;
  draw::StepSequence::Resume stale;
  steps.waitFor([&](draw::StepSequence::Resume resume) { stale = std::move(resume); }).then([&] { ++ran; });
  steps.run();
  steps.cancel();
  stale();
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(steps.running());
  steps.pause(5).then([&] { ++ran; });
  steps.run();
  timer.fire();
  EXPECT_EQ(ran, 1);
}

TEST(TirageDisplayTest, ThemesGiveTheirDigitColoursAndThemeThreeItsOwnBoard) {
  const auto one = draw::themeOf(1);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->lit, QColor(0x73, 0x88, 0xC5));
  EXPECT_EQ(one->unlit, QColor(0xFF, 0xFD, 0xFB));
  EXPECT_EQ(one->drawn, QColor(0x00, 0xFF, 0x00));
  EXPECT_EQ(one->last, QColor(0xFF, 0xFF, 0x00));
  const auto three = draw::themeOf(3);
  ASSERT_TRUE(three);
  EXPECT_EQ(three->lit, QColor(0xFF, 0xFB, 0xF0));
  EXPECT_EQ(three->unlit, QColor(0x40, 0x48, 0x53));
  EXPECT_EQ(three->drawn, QColor(0x00, 0x80, 0x00));
  EXPECT_EQ(three->last, QColor(0xFF, 0x00, 0x00));
  // Themes 1 to 39 exist; no value, 0, 40 and -3 give no theme.
  EXPECT_EQ(draw::themeOf(39)->lit, QColor(0x56, 0x66, 0x88));
  for (const std::optional<int> bad :
       {std::optional<int>(), std::optional(0), std::optional(40), std::optional(-3)})
    EXPECT_FALSE(draw::themeOf(bad)) << bad.value_or(-99);
}

TEST(TirageDisplayTest, RollingLabelTextsBecomeTwoDigits) {
  const struct {
    const char* text;
    const char* digits;
  } cases[] = {{"", ""}, {"42", "42"}, {"7", "7"}, {"A7", "67"}, {"4Z", "40"}, {"AA", "65"}, {"XX", "88"}};
  for (const auto& c : cases)
    EXPECT_EQ(draw::TraiteAffNumb(QString::fromLatin1(c.text)), QString::fromLatin1(c.digits)) << c.text;
}

TEST(TirageDisplayTest, CardCellsMarkEmptyCellsAndDrawnNumbers) {
  // The view is the card number, the state "J", then the card line: its number and 27 cells, the
  // three given ones followed by 24 of "00".
  const QString view = "00012J00012,05,00,21" + QString(",00").repeated(24);
  const QList<draw::CardCell> light = draw::cardCells(view, {"05"}, false);
  ASSERT_EQ(light.size(), 27);
  EXPECT_EQ(light[0].text, "05");
  // A drawn number is bright green on the light board and darker green on the dark one; "00" shows
  // blank in grey; a number not yet drawn is on white, or on black when the board is dark.
  EXPECT_EQ(light[0].colour, QColor(0x00FF00));
  EXPECT_EQ(light[1].text, "");
  EXPECT_EQ(light[1].colour, QColor(0xC0C0C0));
  EXPECT_EQ(light[2].colour, QColor(Qt::white));
  const QList<draw::CardCell> dark = draw::cardCells(view, {"05"}, true);
  EXPECT_EQ(dark[0].colour, QColor(0x008000));
  EXPECT_EQ(dark[2].colour, QColor(Qt::black));
  EXPECT_EQ(draw::cardCells(draw::emptyCardView(), {}, false)[0].text, "XX");
}

// The first record, "00000,00", holds no card. Card 00012 has two records, and the later one wins:
// its view is number, state and line, and its holder is "surname first name". A card with no
// surname has no holder; an unknown number or a missing file gives no card.
TEST(TirageDisplayTest, FindCardTakesTheLastMatchingRecordAndItsHolder) {
  TempFolder folder;
  const QString path = folder.file("Loto.dat");
  const auto record = [](const char* line, const char* surname, const char* first) {
    platform::Record r(games::tcarte::layout());
    r.setText(games::tcarte::Num, QString::fromLatin1(line).left(5));
    r.setText(games::tcarte::EtatCarte, QStringLiteral("J"));
    r.setText(games::tcarte::LgnCarte, QString::fromLatin1(line));
    r.setText(games::tcarte::Nom, QString::fromUtf8(surname));
    r.setText(games::tcarte::Prenom, QString::fromUtf8(first));
    return r;
  };
  platform::RecordFile(path, games::tcarte::layout())
      .create({record("00000,00", "", ""), record("00012,05", "Old", "Owner"),
               record("00012,06", "Martin", "Léa"), record("00013,07", "", "Paul")});
  const auto card = draw::findCard(path, "00012");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->view, "00012J00012,06");
  EXPECT_EQ(card->holderName, QString::fromUtf8("Martin Léa"));
  EXPECT_EQ(draw::findCard(path, "00013")->holderName, ""); // no surname: no holder
  EXPECT_FALSE(draw::findCard(path, "00099"));
  EXPECT_FALSE(draw::findCard(folder.file("missing.dat"), "00012"));
}
