#pragma once

#include <cstdint>

// What the picture helper (pellandra-picture) and the program agree on. The helper decodes
// one picture with FreeImage, or the first page of a PDF, in its own short-lived process, under memory and
// time limits, so a picture that crashes, hangs or exhausts the library only ends the helper:
//   pellandra-picture <picture> <output> <processor seconds>
// On success it writes the header below, then the rows from the top, each `width` pixels in
// the memory order of QImage::Format_ARGB32.
namespace platform::picturehelper {

// The largest picture decoded: 100 million pixels (about 400 MB in memory).
constexpr std::int64_t MaxPixels = 100'000'000;

// A PDF page is drawn at this resolution.
constexpr int PdfDpi = 200;

struct Header {
  std::uint32_t width = 0, height = 0;
  std::uint32_t dotsPerMeterX = 0, dotsPerMeterY = 0; // 0 when the picture gives none
};

enum ExitCode { Decoded = 0, Failed = 1, Unreadable = 2, TooLarge = 3 };

// The helper's limits: its address space, and its processor time. The largest picture takes
// about 4 s on a slow machine; a damaged file that sends a plugin looping takes it all.
constexpr std::uint64_t MemoryLimitBytes = 2ull << 30;
constexpr int CpuSeconds = 10;

} // namespace platform::picturehelper
