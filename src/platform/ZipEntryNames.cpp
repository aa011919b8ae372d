/*
 * Converts entry names between QString and the bytes a zip entry stores, with kOemHigh as the one
 * table for both directions. storedName tries code page 850 first, through a reverse lookup in
 * oemBytes, and falls back to UTF-8 with the flag. entryName decodes the bytes as UTF-8 when they
 * have no error, and otherwise maps each byte through the table.
 */
#include "platform/ZipEntryNames.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>

namespace platform::zip {

namespace {

// Code points of bytes 0x80..0xFF in code page 850; below, ASCII.
constexpr std::array<char16_t, 128> kOemHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// The name's bytes in code page 850; nothing when a character lies outside it.
std::optional<QByteArray> oemBytes(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  for (const QChar c : name) {
    if (c.unicode() < 0x80) {
      bytes.append(char(c.unicode()));
      continue;
    }
    // Linear search of the 128 entries for each non-ASCII character; the index found is the byte's
    // offset from 0x80.
    const auto found = std::find(kOemHigh.begin(), kOemHigh.end(), c.unicode());
    if (found == kOemHigh.end()) return std::nullopt;
    bytes.append(char(0x80 + (found - kOemHigh.begin())));
  }
  return bytes;
}

std::optional<QString> validUtf8(const QByteArray& bytes) {
  // Stateless, so each call judges its bytes alone; hasError catches any invalid sequence, a
  // truncated one at the end included.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder(bytes);
  if (decoder.hasError()) return std::nullopt;
  return text;
}

} // namespace

StoredName storedName(const QString& name) {
  if (const auto oem = oemBytes(name)) {
    // Plain ASCII reads back the same either way; other bytes must not pass for UTF-8.
    if (!validUtf8(*oem) || *oem == name.toUtf8()) return {*oem, false};
  }
  // Reached when a character has no code page 850 byte, or when its 850 bytes are valid UTF-8 but
  // differ from its UTF-8, since entryName would decode them as another name.
  return {name.toUtf8(), true};
}

QString entryName(const QByteArray& stored) {
  if (auto utf8 = validUtf8(stored)) return *utf8;
  // Every table value fits in one UTF-16 unit, so each stored byte gives exactly one character and
  // the length is known in advance.
  QString name(stored.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < stored.size(); ++i) {
    const auto b = static_cast<unsigned char>(stored[i]);
    name[i] = b < 0x80 ? QChar(b) : QChar(kOemHigh[b - 0x80]);
  }
  return name;
}

} // namespace platform::zip
