#pragma once

#include "platform/DiskSync.h"
#include "platform/FileFailure.h"

#include <QFile>
#include <QString>

// Files written under a temporary name beside their place, flushed, then renamed into it.
// The temporary's name carries the work files' marker (see temporaryNameOf).
namespace platform {

// Creates and opens for writing a new temporary beside `path`.
bool createTemporaryBeside(const QString& path, QFile& file, FileFailure* failure = nullptr);

// Renames `from` over `to` in one step, replacing any file there, then flushes the folder
// so that the rename itself survives a power cut.
bool renameOver(const QString& from, const QString& to, FileFailure* failure = nullptr);

// A new content of `target`, written to a temporary beside it and put in its place whole.
// A content not committed leaves no temporary and the target as it was.
class NewContent {
public:
  explicit NewContent(QString target) : target_(std::move(target)) {}
  ~NewContent() { cancel(); }
  NewContent(const NewContent&) = delete;
  NewContent& operator=(const NewContent&) = delete;

  // Opens the temporary, unbuffered: a write that fails fails where errno tells why.
  bool open(FileFailure* failure = nullptr);
  QFile& file() { return file_; }
  bool isOpen() const { return file_.isOpen(); }
  // Flushes the content to the disk and renames it over the target.
  bool commit(FileFailure* failure = nullptr);
  // Removes the temporary.
  void cancel();

private:
  QString target_;
  QFile file_;
};

} // namespace platform
