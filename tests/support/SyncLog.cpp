// Put before the C library (LD_PRELOAD) in a program a test starts: each flush to the disk
// the program asks of the system is written to the file PELLANDRA_SYNC_LOG names, as "file
// <path>" or "folder <path>", and then done. The test sees the system's own calls, not a
// seam of the program.
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void note(int descriptor) {
  const char* log = std::getenv("PELLANDRA_SYNC_LOG");
  if (!log) return;
  char link[64];
  char path[PATH_MAX] = {};
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  const ssize_t length = ::readlink(link, path, sizeof path - 1);
  if (length < 0) return;
  path[length] = '\0';
  struct stat info = {};
  const bool folder = ::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode);
  if (FILE* out = std::fopen(log, "a")) {
    std::fprintf(out, "%s %s\n", folder ? "folder" : "file", path);
    std::fclose(out);
  }
}

using SyncCall = int (*)(int);

SyncCall systemCall(const char* name) { return reinterpret_cast<SyncCall>(::dlsym(RTLD_NEXT, name)); }

} // namespace

extern "C" int fsync(int descriptor) {
  static const SyncCall system = systemCall("fsync");
  note(descriptor);
  return system(descriptor);
}

extern "C" int fdatasync(int descriptor) {
  static const SyncCall system = systemCall("fdatasync");
  note(descriptor);
  return system(descriptor);
}
