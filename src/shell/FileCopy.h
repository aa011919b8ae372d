#pragma once

#include "platform/FileFailure.h"
#include "platform/TemporaryFiles.h"

#include <QFile>
#include <QString>

class InterfaceTexts;

// Plain file copies in blocks, that a progress window can follow and cancel. The copy
// goes to a temporary file beside the destination and replaces it only once whole, so a
// cancelled or failed copy leaves an existing destination as it was.
namespace shell {

struct CopyResult {
  enum Outcome { Copied, Cancelled, Failed, SameFile };
  Outcome outcome = Failed;
  platform::FileFailure failure; // what went wrong, for Failed
};

class FileCopyJob {
public:
  static constexpr qint64 kBlock = 16384;

  FileCopyJob(QString source, QString destination);
  FileCopyJob(const FileCopyJob&) = delete;
  FileCopyJob& operator=(const FileCopyJob&) = delete;

  // Opens the source and the temporary destination; false (and finished) when either
  // fails or both name the same file.
  bool start();
  // Copies the next block, or completes the copy after the last one; false once finished.
  bool step();
  // Abandons the copy: the destination stays as it was.
  void cancel();

  bool finished() const { return finished_; }
  // How far the copy is, 0 to 100, rounded half to even.
  int percent() const;
  const CopyResult& result() const { return result_; }

private:
  bool fail(CopyResult::Outcome outcome, const platform::FileFailure& failure = {});
  QString sourcePath_;
  QString destinationPath_;
  QFile source_;
  platform::NewContent destination_;
  qint64 size_ = 0;
  qint64 copied_ = 0;
  bool finished_ = false;
  CopyResult result_;
};

// Whoever copies files with a progress window: the windows give the desktop's, tests a
// double. `CopyFile` returns once the copy has ended, was cancelled or failed.
class FileCopier {
public:
  virtual ~FileCopier() = default;
  virtual CopyResult CopyFile(const QString& FileSource, const QString& FileDestination) = 0;
};

// Runs a copy to its end without any window.
CopyResult copyFile(const QString& source, const QString& destination);

// Tells the organiser why a copy did not happen (nothing for a copy done or cancelled).
void reportCopyFailure(const InterfaceTexts& texts, const CopyResult& result);

} // namespace shell
