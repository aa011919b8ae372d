#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Wave files: their length, and writing the program's own sounds.
namespace platform {

// The length of a PCM wave file in milliseconds, from its header; nullopt when the file is
// missing, is no wave file, or its header's rates and sizes are out of range or disagree.
std::optional<int> waveDurationMs(const QString& path);

// A complete mono 16-bit PCM wave file of `samples` at `sampleRate`.
QByteArray waveBytes(const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace platform
