#include "platform/ScanDetector.h"

#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Keys typed into one field: digits, "\r" (Enter), "|" (a click) or another character, each
// `msAKey` after the one before as the window system stamps them (0: unstamped keys); "_" is a
// second's pause. Digits
// typed with `Untyped` reach the field as keys that type nothing.
// Answers what the field ends with ("E" for an Enter that reached it) and the codes read,
// each as "game:" or "other:" and its twelve digits.
struct Typed {
  QString field;
  QStringList codes;
};

Typed typeInto(platform::ScanDetector& detector, const QString& keys,
               platform::FieldContent content = platform::FieldContent::Number, quint64 msAKey = 10) {
  Typed typed;
  QStringList beforeDigit; // the field before each digit it took
  quint64 stamp = msAKey ? 5000 : 0;
  for (QChar key : keys) {
    if (key == u'_') {
      stamp += msAKey ? 1000 : 0;
      continue;
    }
    stamp += msAKey;
    const platform::ScanStep step = key.isDigit()  ? detector.digit(key, content, stamp)
                                    : key == u'\r' ? detector.endOfRun(true, stamp)
                                    : key == u'|'  ? detector.endOfRun(false)
                                                   : detector.character(key);
    if (step.takeBack > 0) {
      // As the filter does: digits taken back before are out of the field already.
      typed.field = beforeDigit[std::max<qsizetype>(0, beforeDigit.size() - step.takeBack)];
      beforeDigit.clear();
    }
    for (const platform::ReadCode& code : step.read)
      typed.codes << (code.ofTheGame ? "game:" : "other:") + code.digits;
    if (step.swallow || key == u'|') continue;
    if (key.isDigit() || step.keep) beforeDigit << typed.field;
    if (key.isDigit() && content == platform::FieldContent::Untyped) continue;
    typed.field += key == u'\r' ? QChar(u'E') : key;
  }
  return typed;
}

} // namespace

// Whatever the time between the keys, the digits of a code never stay in a field that holds
// a number or a card selection, and its Enter reaches nothing; a person's typing passes
// untouched. In a free-text field only the game's code, or a whole code at a reader's pace, is
// taken out: any other run of digits (a phone number) stays as typed.
TEST(ScanDetectorTest, ACodeIsTakenOutOfANumberFieldAndOnlyAReadersOutOfFreeText) {
  using platform::FieldContent;
  const struct {
    const char* keys;
    const char* field;
    QStringList codes;
    FieldContent content = FieldContent::Number;
    quint64 msAKey = 10;
  } cases[] = {
      {"12\r", "12E", {}}, // a person's quantity and Enter, even as fast as a reader
      {"123\r", "123E", {}},
      {"12345670004\r", "12345670004E", {}, FieldContent::Number, 120},
      {"1234567x00042\r", "1234567x00042E", {}, FieldContent::Number, 120},
      // A shorter code (an EAN-8, one no game knows) at a reader's pace, and its Enter, go.
      {"96385074\r", "", {"other:96385074"}},
      {"1234\r", "", {"other:1234"}},
      {"12345670004\r", "", {"other:12345670004"}},
      {"2x96385074\r", "2x", {"other:96385074"}},
      {"2_96385074\r", "2", {"other:96385074"}}, // a digit typed a moment before stays
      {"96385074_\r", "E", {"other:96385074"}},  // a person's Enter a moment after acts
      {"96385074|", "", {"other:96385074"}},
      {"96385074\r", "96385074E", {}, FieldContent::Number, 120},
      {"1234567000428\r", "", {"game:123456700042"}},
      // Taken out at its twelfth digit, reported once its keys are done.
      {"1234567000428", "", {}},
      {"1234567000428x", "x", {"game:123456700042"}},
      {"7654321000428\r", "", {"other:765432100042"}},
      {"0123456007000\r", "", {"other:012345600700"}},
      {"765432100042\r", "", {"other:765432100042"}},  // a reader that sends no check digit
      {"765432100042|5", "5", {"other:765432100042"}}, // ... nor Enter: a click ends the code
      {"3x7654321000428\r", "3x", {"other:765432100042"}},
      // A digit typed just before stays, also when with the code's first twelve it would
      // make a code with its check digit.
      {"27654321000428\r", "2", {"other:765432100042"}},
      {"67654321000428\r", "6", {"other:765432100042"}},
      {"80123456007000\r", "8", {"other:012345600700"}},
      {"1-67654321000428\r", "1-6", {"other:765432100042"}}, // an interval
      {"21234567000428\r", "2", {"game:123456700042"}},
      {"1234567000428\r1234567000152\r", "", {"game:123456700042", "game:123456700015"}},
      {"12345670004281234567000152x", "x", {"game:123456700042", "game:123456700015"}}, // no Enter
      {"12345670004287654321000428\r", "", {"game:123456700042", "other:765432100042"}},
      {"7654321000428\r1234567000428\r", "", {"other:765432100042", "game:123456700042"}},
      // Two codes in one burst from a reader that sends no Enter: each ends at its last digit.
      {"76543210004281234567000428x", "x", {"other:765432100042", "game:123456700042"}},
      {"76543210004280123456007000x", "x", {"other:765432100042", "other:012345600700"}},
      {"01234560070007654321000428x", "x", {"other:012345600700", "other:765432100042"}},
      {"2765432100042801234560070001", "21", {"other:765432100042", "other:012345600700"}},
      {"1234567000428x5\r", "x5E", {"game:123456700042"}},
      // Nothing is held back past the run: once the reader's Enter is lost, the next keys are typing.
      {"123456700042835\r", "35E", {"game:123456700042"}},
      {"1234567000428|\r", "E", {"game:123456700042"}},
      {"0033612345678\r", "0", {"other:033612345678"}}, // in a number field, its last twelve
      // An AIM prefix ("]", a letter, a digit) goes with the code; without a code it stays.
      {"2]E01234567000428\r", "2", {"game:123456700042"}},
      {"2]E07654321000428\r", "2", {"other:765432100042"}},
      {"2]E3765432100042\r", "2", {"other:765432100042"}},
      {"2]E0x7654321000428\r", "2]E0x", {"other:765432100042"}},
      {"]E048\r", "]E048E", {}},
      {"]7654321000428\r", "]", {"other:765432100042"}},
      // Free text: phone numbers, a company number, a player searched, typed by a person.
      {"0033612345678x", "0033612345678x", {}, FieldContent::FreeText, 120},
      {"003212345678x", "003212345678x", {}, FieldContent::FreeText, 120},
      {"SIRET 73282932000074x", "SIRET 73282932000074x", {}, FieldContent::FreeText, 120},
      {"7654321000428\r", "7654321000428", {}, FieldContent::FreeText, 120}, // its Enter presses nothing
      {"7654321000428\r", "7654321000428", {}, FieldContent::FreeText, 0},   // unstamped: no reader's
      // ... and by a reader: a whole code goes, the game's at any pace.
      {"7654321000428\r", "", {"other:765432100042"}, FieldContent::FreeText},
      {"7654321000428\r", "", {"other:765432100042"}, FieldContent::FreeText, 38}, // a slow reader
      {"7654321000428\r", "7654321000428", {}, FieldContent::FreeText, 60},        // a quick person
      {"765432100042\r", "765432100042", {}, FieldContent::FreeText},
      {"96385074\r", "96385074", {}, FieldContent::FreeText}, // its Enter presses nothing
      {"96385074\r", "96385074E", {}, FieldContent::FreeText, 120},
      {"51234567000428\r", "5", {"game:123456700042"}, FieldContent::FreeText, 120},
      // Keys that typed nothing (a keypad with NumLock off): a reader's code, a person's arrows.
      {"7654321000428\r", "", {"other:765432100042"}, FieldContent::Untyped},
      {"1234567000428\r", "", {"game:123456700042"}, FieldContent::Untyped, 120},
      {"2222222222222\r", "", {}, FieldContent::Untyped, 120},
      {"22\r", "E", {}, FieldContent::Untyped, 120},
      {"96385074\r", "", {}, FieldContent::Untyped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    platform::ScanDetector detector;
    detector.setGameCode(" 1234567 ");
    const Typed typed = typeInto(detector, QString::fromLatin1(c.keys), c.content, c.msAKey);
    EXPECT_EQ(typed.field, QString::fromLatin1(c.field));
    EXPECT_EQ(typed.codes, c.codes);
  }
}

// A game without identifier has no code of its own; codes are still taken out.
TEST(ScanDetectorTest, WithoutAGameCodeEveryCodeIsAnotherGames) {
  platform::ScanDetector detector;
  const Typed typed = typeInto(detector, "1234567000428\r");
  EXPECT_EQ(typed.field, "");
  EXPECT_EQ(typed.codes, QStringList{"other:123456700042"});
}

// A person's digits right before a reader's code, no other key between (a phone number typed,
// then a card read): they stay, and the code is read whole even where they and its first digit
// would make a code of their own.
TEST(ScanDetectorTest, APersonsDigitsRightBeforeACodeLeaveItWhole) {
  platform::ScanDetector detector;
  detector.setGameCode("4123456");
  const Typed phone = typeInto(detector, "0033612345678", platform::FieldContent::FreeText, 120);
  EXPECT_EQ(phone.field, "0033612345678");
  const Typed code = typeInto(detector, "4123456004029\r", platform::FieldContent::FreeText, 5);
  EXPECT_EQ(code.codes, QStringList{"game:412345600402"});
  EXPECT_EQ(code.field, "");
}
