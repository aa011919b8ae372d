// The helper's FreeImage decoder: every format of the picture library but JPEG and PDF.
#include "platform/PictureHelperDecoders.h"

#include <FreeImage.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <memory>

namespace platform::picturehelper {

namespace {

static_assert(std::endian::native == std::endian::little,
              "FreeImage's 32-bit rows match QImage::Format_ARGB32 on little-endian machines only");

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

} // namespace

int decodeWithFreeImage(const char* input, const char* output) {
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
  // FreeImage keeps its rows bottom-up.
  return writePicture(output, header, [&](std::uint32_t y) {
    return FreeImage_GetScanLine(rgba.get(), static_cast<int>(header.height - 1 - y));
  });
}

} // namespace platform::picturehelper
