#include "platform/Pictures.h"

#include "support/TempFolder.h"

#include <QBuffer>

#include <gtest/gtest.h>

using platform::loadPicture;
using platform::PictureStatus;

namespace {

// Bytes written field by field, in the byte order of the format.
class Bytes {
public:
  Bytes& raw(const QByteArray& bytes) { return data_ += bytes, *this; }
  Bytes& le16(quint32 v) { return put(v, 2, false); }
  Bytes& le32(quint32 v) { return put(v, 4, false); }
  Bytes& be16(quint32 v) { return put(v, 2, true); }
  Bytes& be32(quint32 v) { return put(v, 4, true); }
  Bytes& zeros(int count) { return data_ += QByteArray(count, '\0'), *this; }
  Bytes& padTo(int size) { return zeros(size - int(data_.size())); }
  operator QByteArray() const { return data_; }

private:
  Bytes& put(quint32 v, int size, bool bigEndian) {
    for (int i = 0; i < size; ++i)
      data_ += char((v >> (8 * (bigEndian ? size - 1 - i : i))) & 0xFF);
    return *this;
  }
  QByteArray data_;
};

QByteArray saved(const char* format) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

struct Damaged {
  const char* name;
  QByteArray bytes;
};

// One or more damaged files of each format the picture library takes, among them those that
// crashed the program, hung it or made it allocate gigabytes when FreeImage read them in it.
std::vector<Damaged> damagedPictures() {
  const QByteArray png = saved("PNG"), gif = saved("GIF"), jpeg = saved("JPEG");
  return {
      // FreeImage frees the bitmap of a failed allocation and still returns it.
      {"run-length.tga", QByteArray::fromHex("10000a0000000000000000000400020018008301020303040b0c0d0e0f")},
      // FreeImage loops for ever at its end; Qt takes its missing bytes for blank.
      {"truncated.xbm", "#define a_width 8\n#define a_height 8\nstatic char a_bits[] = {\n0x00 };\n"},
      // FreeImage decodes 17 GB for the header of this one.
      {"huge.sgi", Bytes().be16(474).raw("\x01\x01").be16(3).be16(65535).be16(65535).be16(4).padTo(512)},
      {"huge.dds", Bytes().raw("DDS ").le32(124).le32(0x100F).le32(0x7FFFFFFF).le32(0x7FFFFFFF).padTo(128)},
      {"huge.iff", Bytes()
                       .raw("FORM")
                       .be32(40)
                       .raw("ILBMBMHD")
                       .be32(20)
                       .be16(65535)
                       .be16(65535)
                       .zeros(4)
                       .raw("\x18\x00\x00\x00")
                       .zeros(2)
                       .raw("\x0A\x0B")
                       .be16(65535)
                       .be16(65535)},
      {"huge.wbmp", QByteArray::fromHex("0000878FFF7F878FFF7F00")},
      {"huge.gif", Bytes().raw("GIF89a").le16(65535).le16(65535).raw("\xF7\x00\x00")},
      {"long-colour.xpm",
       "/* XPM */\nstatic char *x[] = {\n\"1 1 1 1\",\n\"a c #" + QByteArray(5000, 'F') + "\",\n\"a\"};\n"},
      {"huge.psd", Bytes().raw("8BPS").be16(1).zeros(6).be16(4).be32(30000).be32(30000).be16(8).be16(3)},
      {"huge.pcx", Bytes().raw("\x0A\x05\x01\x08").le16(0).le16(0).le16(65000).le16(65000).padTo(128)},
      {"huge.png", png.left(16) + Bytes().be32(100000).be32(100000) + png.mid(24)},
      {"cut.png", png.left(png.size() / 2)},
      {"cut.gif", gif.left(gif.size() / 2)},
      {"cut.jpg", jpeg.left(jpeg.size() / 2)},
      {"bad-entry.ico", Bytes()
                            .le16(0)
                            .le16(1)
                            .le16(1)
                            .raw("\x00\x00\x00\x00")
                            .le16(1)
                            .le16(32)
                            .le32(0x7FFFFFFF)
                            .le32(22)
                            .zeros(8)},
      {"cut.tif", Bytes().raw("II*\x00").le32(8).le16(3).le16(256).le16(4).le32(1).le32(70000)},
      {"damaged.pdf", "%PDF-1.7\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\nxref\n0 9999999\ntrailer"},
  };
}

} // namespace

// Each is refused, and the program is still there to say so: a crash or a hang of the
// library ends only the picture helper, and its memory limit stops the gigabytes.
TEST(DamagedPicturesTest, EveryDamagedPictureIsRefused) {
  TempFolder tmp;
  const std::vector<Damaged> pictures = damagedPictures();
  ASSERT_EQ(pictures.size(), 17u);
  for (const Damaged& d : pictures) {
    SCOPED_TRACE(d.name);
    const platform::Picture p = loadPicture(tmp.write(d.name, d.bytes));
    EXPECT_TRUE(p.status == PictureStatus::Unreadable || p.status == PictureStatus::TooLarge);
    EXPECT_TRUE(p.image.isNull());
  }
}

// A picture only the helper reads is refused when the helper cannot be started.
TEST(DamagedPicturesTest, WithoutItsHelperAPictureIsRefused) {
  TempFolder tmp;
  // A whole 2 x 2 TGA, true colour, uncompressed, with a one-byte name (so that no reader
  // takes it for an icon): Qt's readers leave TGA to the helper.
  const QString tga = tmp.write("whole.tga", QByteArray::fromHex("01000200000000000000000002000200180041") +
                                                 QByteArray(12, '\x40'));
  ASSERT_EQ(loadPicture(tga).status, PictureStatus::Loaded);
  const platform::PictureHelperSettings helper = platform::pictureHelper();
  platform::setPictureHelper({tmp.file("no-such-helper"), helper.cpuSeconds});
  const platform::Picture p = loadPicture(tga);
  platform::setPictureHelper(helper);
  EXPECT_EQ(p.status, PictureStatus::Unreadable);
}
