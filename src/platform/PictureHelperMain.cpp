// pellandra-picture: decodes one picture for the program (see PictureHelper.h). FreeImage
// crashes, loops and allocates gigabytes on some damaged files, and Qt PDF keeps memory for
// each damaged PDF; here that only ends or dies with this process, which the program takes
// as a refusal.
#include "platform/PictureHelperDecoders.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::picturehelper {

int writePicture(const char* output, const Header& header,
                 const std::function<const void*(std::uint32_t)>& row) {
  std::FILE* out = std::fopen(output, "wb");
  if (!out) return Failed;
  bool written = std::fwrite(&header, sizeof header, 1, out) == 1;
  for (std::uint32_t y = 0; written && y < header.height; ++y)
    written = std::fwrite(row(y), 4, header.width, out) == header.width;
  return std::fclose(out) == 0 && written ? Decoded : Failed;
}

} // namespace platform::picturehelper

namespace {

using namespace platform::picturehelper;

bool isPdf(const char* input) {
  char head[4] = {};
  std::FILE* in = std::fopen(input, "rb");
  if (!in) return false;
  const bool pdf = std::fread(head, 1, 4, in) == 4 && std::memcmp(head, "%PDF", 4) == 0;
  std::fclose(in);
  return pdf;
}

#if defined(__SANITIZE_ADDRESS__)
#define PELLANDRA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLANDRA_ASAN 1
#endif
#endif

void limit(int resource, rlim_t value) {
  const rlimit both{value, value};
  setrlimit(resource, &both);
}

void limitThisProcess(int cpuSeconds) {
#ifndef PELLANDRA_ASAN
  // AddressSanitizer reserves terabytes of address space: its own options stand in below.
  limit(RLIMIT_AS, MemoryLimitBytes);
#endif
  limit(RLIMIT_CPU, static_cast<rlim_t>(cpuSeconds));
  limit(RLIMIT_CORE, 0);
  limit(RLIMIT_FSIZE, sizeof(Header) + 4 * static_cast<rlim_t>(MaxPixels));
}

} // namespace

#ifdef PELLANDRA_ASAN
// The sanitizer's allocator refuses what RLIMIT_AS would have refused.
extern "C" const char* __asan_default_options() {
  return "allocator_may_return_null=1:max_allocation_size_mb=2048:hard_rss_limit_mb=2048:detect_leaks=0";
}
#endif

int main(int argc, char** argv) {
  const int cpuSeconds = argc == 4 ? std::atoi(argv[3]) : 0;
  if (cpuSeconds <= 0) {
    std::fputs("usage: pellandra-picture <picture> <output> <processor seconds>\n", stderr);
    return Failed;
  }
  limitThisProcess(cpuSeconds);
  return isPdf(argv[1]) ? renderPdf(argv[1], argv[2]) : decodeWithFreeImage(argv[1], argv[2]);
}
