/*
 * Draws the program's own widgets and checks them from their pixels, their state and their
 * signals: the seven-segment display, the rolling label, the desktop alert, plus the wave file's
 * length and the Qt player's handling of a file it cannot play. Each animation is driven one step
 * at a time by calling advance() itself, so no test waits on a timer. Widgets are read back with
 * grab() into an image. Deletions the alert posts run only when the tests flush deferred deletes,
 * which is when a QPointer to it turns null.
 */
#include "platform/WaveFile.h"
#include "platform/windows/AnimatedLabel.h"
#include "platform/windows/DesktopAlert.h"
#include "platform/windows/QtWavePlayer.h"
#include "platform/windows/SevenSegmentDisplay.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>

using platform::SevenSegmentDisplay;

namespace {

// The colour at a point given in fractions of the display's size.
QColor pixelAt(const QImage& image, double x, double y) {
  // Fractions are scaled and cut toward zero, so they must stay below 1.0 to land inside the
  // image: 0.533 of 100 wide is column 53, 0.5 of 160 high is row 80.
  return image.pixelColor(static_cast<int>(x * image.width()), static_cast<int>(y * image.height()));
}

} // namespace

TEST(SevenSegmentDisplayTest, LightsTheSegmentsOfTheDigitInTheLitColourAndTheOthersInTheUnlitOne) {
  SevenSegmentDisplay display;
  display.resize(100, 160);
  display.setDigitCount(1);
  display.setLitColour(Qt::red);
  display.setUnlitColour(Qt::blue);
  display.setBackgroundColour(Qt::black);
  // The middle and the top bar of the one digit (it leans a little to the right).
  const struct {
    const char* value;
    bool middle, top;
  } cases[] = {
      {"8", true, true}, {"7", false, true}, {"1", false, false}, {"-", true, false}, {"", false, false}};
  for (const auto& c : cases) {
    display.setValue(QString::fromLatin1(c.value));
    const QImage image = display.grab().toImage();
    // At 100 by 160 the middle bar is read at (53, 80) and the top bar at (56, 13), both right of
    // centre because the digit leans. The corner at (2, 3) lies outside every segment and shows
    // the background. The empty value lights nothing, so both bars read the unlit blue.
    EXPECT_EQ(pixelAt(image, 0.533, 0.5), c.middle ? QColor(Qt::red) : QColor(Qt::blue)) << c.value;
    EXPECT_EQ(pixelAt(image, 0.566, 0.084), c.top ? QColor(Qt::red) : QColor(Qt::blue)) << c.value;
    EXPECT_EQ(pixelAt(image, 0.02, 0.02), QColor(Qt::black));
  }
}

TEST(SevenSegmentDisplayTest, ShortValuesAreRightAlignedAndLongOnesKeepTheirEnd) {
  SevenSegmentDisplay display;
  display.resize(240, 160);
  display.setLitColour(Qt::red);
  // Counts red pixels in the left and right halves. A pixel exactly at width / 2 counts as right.
  const auto litHalves = [&display] {
    const QImage image = display.grab().toImage();
    std::pair<int, int> lit{0, 0};
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == QColor(Qt::red)) ++(x < image.width() / 2 ? lit.first : lit.second);
    return lit;
  };
  display.setValue(QStringLiteral("5"));
  // A single "5" with nothing lit on the left shows that short values are right-aligned.
  auto [left, right] = litHalves();
  EXPECT_EQ(left, 0);
  EXPECT_GT(right, 0);
  display.setValue(QStringLiteral("815"));
  const auto fifteen = litHalves();
  display.setValue(QStringLiteral("15"));
  // "815" drawing exactly as "15" shows that only its last characters are drawn.
  EXPECT_EQ(litHalves(), fifteen);
}

TEST(SevenSegmentDisplayTest, SegmentsOfEveryCharacter) {
  const struct {
    char c;
    int lit;
  } cases[] = {{'0', 6}, {'1', 2}, {'2', 5}, {'3', 5}, {'4', 4}, {'5', 5}, {'6', 6},
               {'7', 3}, {'8', 7}, {'9', 6}, {'-', 1}, {'X', 0}, {' ', 0}};
  for (const auto& c : cases)
    EXPECT_EQ(std::popcount(static_cast<unsigned>(SevenSegmentDisplay::segmentsOf(QChar(c.c)))), c.lit)
        << c.c;
  EXPECT_EQ(SevenSegmentDisplay::segmentsOf(u'-'), 0x40); // the middle bar alone
}

TEST(SevenSegmentDisplayTest, NamedStylesSetTheirColoursAndShowTheBackground) {
  ASSERT_EQ(SevenSegmentDisplay::styleNames().size(), 22);
  EXPECT_EQ(SevenSegmentDisplay::styleNames().at(4), QStringLiteral("Cosmic"));
  SevenSegmentDisplay display;
  display.setTransparent(true);
  ASSERT_TRUE(display.setStyleName(QStringLiteral("Red")));
  EXPECT_EQ(display.litColour(), QColor(QRgb(0xFF0000)));
  EXPECT_EQ(display.backgroundColour(), QColor(QRgb(0x000000)));
  // Choosing a named style turns transparency off, so its background shows.
  EXPECT_FALSE(display.isTransparent());

  // An unknown name is refused, and the style and colours stay as they were.
  EXPECT_FALSE(display.setStyleName(QStringLiteral("Plaid")));
  EXPECT_EQ(display.styleName(), QStringLiteral("Red"));
  EXPECT_EQ(display.litColour(), QColor(QRgb(0xFF0000)));
}

TEST(AnimatedLabelTest, SettlesEachCharacterInTurnThenFinishesOnce) {
  platform::AnimatedLabel label;
  label.setDecodedText(QStringLiteral("42"));
  QSignalSpy finished(&label, &platform::AnimatedLabel::finished);
  label.start();
  ASSERT_TRUE(label.isRunning());
  constexpr int steps = platform::AnimatedLabel::kStepsPerCharacter;
  // Runs 2 * steps - 1 advances. The text keeps its two characters throughout, and from advance
  // number `steps` on, the first of them is settled on '4'.
  for (int i = 1; i < 2 * steps; ++i) {
    label.advance();
    ASSERT_EQ(label.text().size(), 2);
    if (i >= steps) {
      ASSERT_EQ(label.text().at(0), u'4') << i;
    }
  }
  EXPECT_EQ(finished.count(), 0);
  // The 2 * steps-th advance settles the last character and emits finished exactly once.
  label.advance();
  EXPECT_EQ(label.text(), QStringLiteral("42"));
  EXPECT_EQ(finished.count(), 1);
  EXPECT_FALSE(label.isRunning());

  // Started again, it rolls from the first character.
  label.setDecodedText(QStringLiteral("7"));
  label.start();
  // "7" has one character, so it needs `steps` advances. The first steps - 1 of them must not emit
  // finished.
  for (int i = 1; i < steps; ++i)
    label.advance();
  EXPECT_EQ(finished.count(), 1);
  label.advance();
  EXPECT_EQ(label.text(), QStringLiteral("7"));
  EXPECT_EQ(finished.count(), 2);
}

TEST(DesktopAlertTest, GrowsFromItsCentreAtTheBottomRightStaysShrinksAndFreesItself) {
  platform::DesktopAlertOptions options;
  options.size = QSize(200, 100);
  options.text = QStringLiteral("Full card");
  QPointer<platform::DesktopAlert> alert = platform::DesktopAlert::showAlert(options);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(alert->finalGeometry().bottomRight(), area.bottomRight());
  EXPECT_EQ(alert->finalGeometry().size(), QSize(200, 100));
  // The alert starts at a tenth of its final size: 20 by 10 of 200 by 100. It is centred on its
  // final place, the bottom-right corner of the primary screen's available area.
  EXPECT_EQ(alert->geometry().size(), QSize(20, 10));
  EXPECT_EQ(alert->geometry().center(), alert->finalGeometry().center());

  int steps = 0;
  while (alert->phase() == platform::DesktopAlert::Phase::Growing) {
    alert->advance();
    ++steps;
  }
  EXPECT_EQ(steps, options.growSteps);
  EXPECT_EQ(alert->geometry(), alert->finalGeometry());
  // One more advance ends the stay here and already takes the width below 200.
  alert->advance(); // the stay ends
  EXPECT_EQ(alert->phase(), platform::DesktopAlert::Phase::Shrinking);
  EXPECT_LT(alert->geometry().width(), 200);
  while (alert->phase() != platform::DesktopAlert::Phase::Done)
    alert->advance();
  // Once it is done the alert's deletion is posted, so it runs only when deferred deletes are
  // flushed, and then the QPointer is null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alert.isNull());
}

TEST(DesktopAlertTest, EscapeClosesItAtOnce) {
  QPointer<platform::DesktopAlert> alert = platform::DesktopAlert::showAlert({});
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // The key event is sent at once. Its closing posts a deferred delete, which the next line
  // flushes.
  QCoreApplication::sendEvent(alert, &escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alert.isNull());
}

// The alert sets its own grounds, so its ink comes from its options, never from the theme:
// light text of a dark theme would vanish on the white default.
TEST(DesktopAlertTest, ItsButtonsWriteInTheAlertsInkWhateverTheTheme) {
  const QPalette before = QApplication::palette();
  QPalette dark = before;
  for (const auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
    dark.setColor(role, Qt::white);
  // White text in every text role stands in for a dark theme. The palette is restored at the end
  // so later tests draw as before.
  QApplication::setPalette(dark);
  const QColor inks[] = {platform::DesktopAlertOptions{}.textColour, QColor(0xC0, 0x10, 0x10)};
  for (const QColor& ink : inks) {
    platform::DesktopAlertOptions options;
    options.text = QStringLiteral("Full card");
    options.textColour = ink;
    QPointer<platform::DesktopAlert> alert = platform::DesktopAlert::showAlert(options);
    while (alert->phase() == platform::DesktopAlert::Phase::Growing)
      alert->advance();
    const QList<QAbstractButton*> buttons = alert->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    for (QAbstractButton* button : buttons) {
      const QImage image = button->grab().toImage();
      int inked = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QColor pixel = image.pixelColor(x, y);
          // A pixel counts as ink when its channels differ from the ink by less than 60 in all.
          // Each of the two buttons needs more than two such pixels.
          inked += std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
                       std::abs(pixel.blue() - ink.blue()) <
                   60;
        }
      EXPECT_GT(inked, 2) << button->text().toStdString() << " in " << ink.name().toStdString();
    }
    alert->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::setPalette(before);
}

TEST(WaveFileTest, DurationComesFromTheHeaderWhateverChunksComeFirst) {
  TempFolder folder;
  // 0.25 s at 8000 Hz, then the same with a chunk of notes before the sound.
  const QByteArray plain = platform::waveBytes(std::vector<std::int16_t>(2000, 100), 8000);
  EXPECT_EQ(platform::waveDurationMs(folder.write("plain.wav", plain)), 250);
  QByteArray noted = plain;
  // The notes chunk is inserted at byte 36, before the data chunk. Its 8-byte head, 3 bytes of
  // text and 1 pad byte make 12 bytes.
  noted.insert(36, QByteArray("LIST\x03\0\0\0abc\0", 12)); // odd size, padded
  EXPECT_EQ(platform::waveDurationMs(folder.write("noted.wav", noted)), 250);
  // A header that promises more than the file holds counts what is there.
  EXPECT_EQ(platform::waveDurationMs(folder.write("cut.wav", plain.left(44 + 800))), 50);

  EXPECT_EQ(platform::waveDurationMs(folder.file("missing.wav")), std::nullopt);
  // The text has a RIFF and WAVE signature but no format chunk, so no length can be read.
  EXPECT_EQ(platform::waveDurationMs(folder.write("text.wav", "RIFF....WAVEnothing")), std::nullopt);
  EXPECT_EQ(platform::waveDurationMs(folder.write("empty.wav", "")), std::nullopt);
}

TEST(QtWavePlayerTest, AFileThatCannotBePlayedEndsAtOnce) {
  TempFolder folder;
  platform::QtWavePlayer player;
  int ended = 0;
  player.play(folder.file("missing.wav"), platform::Repeat::Once, [&ended] { ++ended; });
  player.play(folder.write("text.wav", "not a sound"), platform::Repeat::Once, [&ended] { ++ended; });
  // Both callbacks have already run when play returns, without any event loop, once for the
  // missing file and once for the text.
  EXPECT_EQ(ended, 2);
}
