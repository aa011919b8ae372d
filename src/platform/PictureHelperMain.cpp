// pellandra-picture: decodes one picture with FreeImage for the program (see PictureHelper.h).
// FreeImage crashes, loops and allocates gigabytes on some damaged files; here that only ends
// this process, which the program takes as a refusal.
#include "platform/PictureHelper.h"

#include <FreeImage.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace platform::picturehelper;

static_assert(std::endian::native == std::endian::little,
              "FreeImage's 32-bit rows match QImage::Format_ARGB32 on little-endian machines only");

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

struct Unload {
  void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using Bitmap = std::unique_ptr<FIBITMAP, Unload>;

bool tooLarge(const FIBITMAP* bitmap) {
  return std::uint64_t(FreeImage_GetWidth(const_cast<FIBITMAP*>(bitmap))) *
             FreeImage_GetHeight(const_cast<FIBITMAP*>(bitmap)) >
         std::uint64_t(MaxPixels);
}

// The picture's bytes, mapped. Plugins that read on past the end of a damaged file loop
// through FreeImage's reads: from memory each costs a function call, not a system call,
// so most of those loops end long before the time limit.
struct Mapped {
  void* bytes = MAP_FAILED;
  std::size_t size = 0;
  ~Mapped() {
    if (bytes != MAP_FAILED) munmap(bytes, size);
  }
};

bool map(const char* input, Mapped& mapped) {
  const int fd = open(input, O_RDONLY);
  if (fd < 0) return false;
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    mapped.size = static_cast<std::size_t>(info.st_size);
    mapped.bytes = mmap(nullptr, mapped.size, PROT_READ, MAP_PRIVATE, fd, 0);
  }
  close(fd);
  return mapped.bytes != MAP_FAILED;
}

struct CloseMemory {
  void operator()(FIMEMORY* memory) const { FreeImage_CloseMemory(memory); }
};

int decode(const char* input, const char* output) {
  FreeImage_SetOutputMessage([](FREE_IMAGE_FORMAT, const char*) {});
  Mapped mapped;
  if (!map(input, mapped)) return Unreadable;
  const std::unique_ptr<FIMEMORY, CloseMemory> memory(
      FreeImage_OpenMemory(static_cast<BYTE*>(mapped.bytes), static_cast<DWORD>(mapped.size)));
  if (!memory) return Unreadable;
  FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(memory.get(), 0);
  if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(input);
  if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return Unreadable;
  const auto load = [&](int flags) {
    FreeImage_SeekMemory(memory.get(), 0, SEEK_SET);
    return Bitmap(FreeImage_LoadFromMemory(format, memory.get(), flags));
  };

  // The size first, from the header where the format's plugin can stop there.
  Bitmap bitmap = load(FIF_LOAD_NOPIXELS);
  if (!bitmap) return Unreadable;
  if (tooLarge(bitmap.get())) return TooLarge;
  if (!FreeImage_HasPixels(bitmap.get())) bitmap = load(0);
  if (!bitmap || !FreeImage_HasPixels(bitmap.get()) || tooLarge(bitmap.get())) return Unreadable;
  const Bitmap rgba(FreeImage_ConvertTo32Bits(bitmap.get()));
  bitmap.reset();
  if (!rgba) return Unreadable;

  Header header;
  header.width = FreeImage_GetWidth(rgba.get());
  header.height = FreeImage_GetHeight(rgba.get());
  header.dotsPerMeterX = FreeImage_GetDotsPerMeterX(rgba.get());
  header.dotsPerMeterY = FreeImage_GetDotsPerMeterY(rgba.get());
  std::FILE* out = std::fopen(output, "wb");
  if (!out) return Failed;
  bool written = std::fwrite(&header, sizeof header, 1, out) == 1;
  // FreeImage keeps its rows bottom-up.
  for (std::uint32_t y = header.height; written && y-- > 0;)
    written = std::fwrite(FreeImage_GetScanLine(rgba.get(), static_cast<int>(y)), 4, header.width, out) ==
              header.width;
  return std::fclose(out) == 0 && written ? Decoded : Failed;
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
  return decode(argv[1], argv[2]);
}
