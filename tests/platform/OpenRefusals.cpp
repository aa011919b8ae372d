// The system's open functions, answered here for a write temporary while a refusal is set
// and passed on otherwise. The test program defines them, so Qt's calls reach them first.
#include "OpenRefusals.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace {

// The errno value that marker opens fail with; 0 turns refusals off. Atomic, because file opens
// may run on any thread.
std::atomic<int> refusalOfTemporaryOpens{0};

// With a refusal of ENOSPC, an open of "a.pellandra~1" sets errno to ENOSPC and the caller returns
// -1. Other paths pass on.
bool refusesOpenOf(const char* path) {
  const int refusal = refusalOfTemporaryOpens.load();
  if (refusal == 0 || !std::strstr(path, ".pellandra~")) return false;
  errno = refusal;
  return true;
}

template <class Function> Function nextOpen(const char* name) {
  // RTLD_NEXT finds the next definition in lookup order after this one, so calls reach the
  // system's own open.
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

mode_t modeOf(int flags, va_list arguments) {
  // A third argument exists only when a file may be created. O_TMPFILE includes O_DIRECTORY's
  // bits, so the whole mask must match. Reading the argument otherwise would be undefined.
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace

void refuseTemporaryOpensWith(int systemError) { refusalOfTemporaryOpens = systemError; }

// The mode is read before the refusal check. `next` is resolved once for each function. The mode
// is passed on, as 0 when nothing is created.
#define PELLANDRA_REFUSING_OPEN(name)                                                                        \
  extern "C" int name(const char* path, int flags, ...) {                                                    \
    va_list arguments;                                                                                       \
    va_start(arguments, flags);                                                                              \
    const mode_t mode = modeOf(flags, arguments);                                                            \
    va_end(arguments);                                                                                       \
    if (refusesOpenOf(path)) return -1;                                                                      \
    static const auto next = nextOpen<int (*)(const char*, int, ...)>(#name);                                \
    return next(path, flags, mode);                                                                          \
  }
// The same for the directory-relative forms, passing the directory descriptor through unchanged.
#define PELLANDRA_REFUSING_OPENAT(name)                                                                      \
  extern "C" int name(int folder, const char* path, int flags, ...) {                                        \
    va_list arguments;                                                                                       \
    va_start(arguments, flags);                                                                              \
    const mode_t mode = modeOf(flags, arguments);                                                            \
    va_end(arguments);                                                                                       \
    if (refusesOpenOf(path)) return -1;                                                                      \
    static const auto next = nextOpen<int (*)(int, const char*, int, ...)>(#name);                           \
    return next(folder, path, flags, mode);                                                                  \
  }

// The 64-bit names are defined too, because large-file builds call those instead.
PELLANDRA_REFUSING_OPEN(open)
PELLANDRA_REFUSING_OPEN(open64)
PELLANDRA_REFUSING_OPENAT(openat)
PELLANDRA_REFUSING_OPENAT(openat64)
