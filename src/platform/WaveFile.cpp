#include "platform/WaveFile.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <limits>

namespace platform {

namespace {

quint32 le32(const unsigned char* p) {
  return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
quint16 le16(const unsigned char* p) { return quint16(p[0] | p[1] << 8); }

// The bytes per second of the "fmt " chunk's first 16 bytes; 0 when its channels, rate
// and sample size are out of range or do not agree with one another (a header that would
// make a length of minus a billion milliseconds).
quint32 byteRateOf(const unsigned char* format) {
  const quint32 channels = le16(format + 2), sampleRate = le32(format + 4), byteRate = le32(format + 8);
  const quint32 blockAlign = le16(format + 12), bits = le16(format + 14);
  const bool plausible = channels >= 1 && channels <= 8 && sampleRate >= 1000 && sampleRate <= 384000 &&
                         bits >= 8 && bits <= 32 && bits % 8 == 0 && blockAlign == channels * bits / 8 &&
                         byteRate == sampleRate * blockAlign;
  return plausible ? byteRate : 0;
}

} // namespace

std::optional<int> waveDurationMs(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  unsigned char head[12];
  if (file.read(reinterpret_cast<char*>(head), 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0)
    return std::nullopt;
  quint32 byteRate = 0;
  // Chunks follow one another, each an id, a little-endian size and its bytes (padded to even).
  for (;;) {
    unsigned char chunk[8];
    if (file.read(reinterpret_cast<char*>(chunk), 8) != 8) return std::nullopt;
    const quint32 size = le32(chunk + 4);
    const qint64 next = file.pos() + size + (size & 1);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char format[16];
      if (size < 16 || file.read(reinterpret_cast<char*>(format), 16) != 16) return std::nullopt;
      byteRate = byteRateOf(format);
      if (byteRate == 0) return std::nullopt;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (byteRate == 0) return std::nullopt;
      // A size past the end (a stream written without knowing its length) counts what is there.
      const qint64 bytes = std::min<qint64>(size, file.size() - file.pos());
      const qint64 ms = bytes * 1000 / byteRate;
      if (ms > std::numeric_limits<int>::max()) return std::nullopt;
      return static_cast<int>(ms);
    }
    if (!file.seek(next)) return std::nullopt;
  }
}

QByteArray waveBytes(const std::vector<std::int16_t>& samples, int sampleRate) {
  QByteArray bytes;
  const auto put32 = [&bytes](quint32 v) {
    for (int i = 0; i < 4; ++i)
      bytes.append(static_cast<char>(v >> (8 * i) & 0xFF));
  };
  const auto put16 = [&bytes](quint16 v) {
    bytes.append(static_cast<char>(v & 0xFF));
    bytes.append(static_cast<char>(v >> 8));
  };
  const auto dataBytes = static_cast<quint32>(samples.size() * 2);
  bytes.append("RIFF");
  put32(36 + dataBytes);
  bytes.append("WAVEfmt ");
  put32(16);
  put16(1); // PCM
  put16(1); // mono
  put32(static_cast<quint32>(sampleRate));
  put32(static_cast<quint32>(sampleRate) * 2);
  put16(2);
  put16(16);
  bytes.append("data");
  put32(dataBytes);
  for (std::int16_t sample : samples)
    put16(static_cast<quint16>(sample));
  return bytes;
}

} // namespace platform
