#include "platform/Pictures.h"
#include "platform/WaveFile.h"

#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace {

QByteArray withLe(QByteArray bytes, int at, quint32 value, int size) {
  for (int i = 0; i < size; ++i)
    bytes[at + i] = char(value >> (8 * i));
  return bytes;
}

} // namespace

// Headers valid enough to be believed and made to hurt: a sound whose length would be
// negative or endless, a text that the helper's XBM reader loops on, a file of gigabytes
// behind a JPEG signature. Each is refused from its header, without the picture helper.
TEST(DamagedHeadersTest, EachIsRefusedFromItsHeader) {
  TempFolder tmp;
  // 1.5 million samples at 8000 Hz: 3 MB of sound, 187.5 s. Its fmt chunk starts at 20.
  const QByteArray wave = platform::waveBytes(std::vector<std::int16_t>(1'500'000), 8000);
  // Qt's reader refuses its bits; the helper's reader loops on them until its time is up.
  const QByteArray xbm = "#define a_width 8\n#define a_height 8\nstatic char a_bits[] = {\n0xzz };\n";
  const struct {
    const char* name;
    QByteArray bytes;
    qint64 size = 0;                               // grown to this size, sparse, when given
    std::optional<platform::PictureStatus> status; // a picture's verdict; none for a sound
  } cases[] = {
      {"byte rate of 1.wav", withLe(wave, 28, 1, 4), 0, {}},
      {"block size of 0.wav", withLe(wave, 32, 0, 2), 0, {}},
      {"rate of 0 Hz.wav", withLe(wave, 24, 0, 4), 0, {}},
      {"fmt chunk cut short.wav", withLe(wave, 16, 12, 4), 0, {}},
      {"xbm refused by Qt.xbm", xbm, 0, platform::PictureStatus::Unreadable},
      {"xbm refused by Qt.png", xbm, 0, platform::PictureStatus::Unreadable},
      {"3 GB.jpg", "\xFF\xD8\xFF\xE0", 3ll << 30, platform::PictureStatus::TooLarge},
  };
  // A helper that only leaves a mark: none may be asked.
  const QString mark = tmp.file("helper was asked");
  const QString helper =
      tmp.write("helper.sh", ("#!/bin/sh\necho asked > '" + mark + "'\nexit 2\n").toUtf8());
  QFile::setPermissions(helper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const platform::PictureHelperSettings before = platform::pictureHelper();
  platform::setPictureHelper({helper, 1});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = tmp.write(c.name, c.bytes);
    if (c.size) {
      ASSERT_TRUE(QFile(path).resize(c.size));
    }
    if (c.status) {
      const platform::Picture picture = platform::loadPicture(path);
      EXPECT_EQ(picture.status, *c.status);
      EXPECT_TRUE(picture.image.isNull());
    } else {
      EXPECT_EQ(platform::waveDurationMs(path), std::nullopt);
    }
    QFile::remove(path);
  }
  platform::setPictureHelper(before);
  EXPECT_FALSE(QFile::exists(mark));
  // The sound itself, before it was damaged, has its length.
  EXPECT_EQ(platform::waveDurationMs(tmp.write("sound.wav", wave)), 187'500);
}
