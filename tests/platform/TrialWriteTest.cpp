// A writer that keeps no cause of its own (the settings store) learns it from a trial write of
// the same size where its file goes: each cause the system may give there is found, and a
// trial that succeeds keeps the writer's own words.
#include "../games/FileSizeLimit.h"
#include "platform/AtomicFile.h"
#include "support/InjectedWriteFailure.h"
#include "support/TempFolder.h"

#include <QDir>

#include <cerrno>
#include <functional>
#include <optional>

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

// The error every flush to the disk fails with while set; 0 lets the system's flush run.
int refusedSync = 0;

} // namespace

// The system's flush, standing in for the C library's in this test program, so that the
// program's own call is what fails.
extern "C" int fsync(int descriptor) {
  if (refusedSync) {
    errno = refusedSync;
    return -1;
  }
  static const auto system = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  return system(descriptor);
}

TEST(TrialWriteTest, FindsTheCauseTheWriterLostOrKeepsItsWords) {
  const QString words = QStringLiteral("the settings file could not be written.");
  const struct {
    const char* name;
    std::function<void(std::optional<RefusedFolderCreation>&, std::optional<FileSizeLimit>&)> make;
    int systemError;
  } cases[] = {
      {"its folder missing and refused", [](auto& folder, auto&) { folder.emplace(EROFS); }, EROFS},
      {"no room for its whole size", [](auto&, auto& size) { size.emplace(4096); }, EFBIG},
      {"its flush refused", [](auto&, auto&) { refusedSync = EIO; }, EIO},
      {"nothing wrong", [](auto&, auto&) {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const QString path = folder.file("Dravik/instancecartD.conf");
    platform::FileFailure failure;
    {
      std::optional<RefusedFolderCreation> refusedFolder;
      std::optional<FileSizeLimit> sizeLimit;
      c.make(refusedFolder, sizeLimit);
      failure = platform::writeFailureAt(path, 100000, words);
      refusedSync = 0;
    }
    EXPECT_EQ(failure.systemError, c.systemError) << failure.detail.toStdString();
    if (!c.systemError) {
      EXPECT_EQ(failure.detail, words);
    }
    // The trial leaves nothing behind it.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
  }
}
