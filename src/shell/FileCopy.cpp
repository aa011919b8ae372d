/*
 * Copies a file block by block into a NewContent temporary that is committed over the destination
 * only after the last block. A caller runs start once, then step until it returns false, and may
 * call cancel in between. fail cancels the temporary, closes the source and records the outcome.
 * finished_ stops step and cancel from acting after the end. copyFile drives a job to its end
 * without a window, and reportCopyFailure turns SameFile and Failed into error boxes.
 */
#include "shell/FileCopy.h"

#include "platform/Notices.h"
#include "platform/WholeFile.h"
#include "shell/InterfaceTexts.h"
#include "texts/Common.h"

#include <cerrno>
#include <cmath>
#include <filesystem>

namespace shell {

FileCopyJob::FileCopyJob(QString source, QString destination)
    : sourcePath_(std::move(source)), destinationPath_(std::move(destination)), source_(sourcePath_),
      destination_(destinationPath_) {}

bool FileCopyJob::fail(CopyResult::Outcome outcome, const platform::FileFailure& failure) {
  destination_.cancel();
  source_.close();
  result_ = {outcome, failure};
  finished_ = true;
  return false;
}

bool FileCopyJob::start() {
  std::error_code ignored;
  // When equivalent cannot compare, for instance because the destination does not exist yet, it
  // sets the ignored error and returns false, so the copy goes on.
  if (std::filesystem::equivalent(QFile::encodeName(sourcePath_).toStdString(),
                                  QFile::encodeName(destinationPath_).toStdString(), ignored))
    return fail(CopyResult::SameFile);
  platform::FileFailure failure;
  if (!platform::openForReading(source_, &failure)) return fail(CopyResult::Failed, failure);
  size_ = source_.size();
  if (!destination_.open(&failure)) return fail(CopyResult::Failed, failure);
  return true;
}

bool FileCopyJob::step() {
  if (finished_) return false;
  char block[kBlock];
  // errno is cleared so that failureOf sees only the error of this read.
  errno = 0;
  const qint64 read = source_.read(block, kBlock);
  if (read < 0) return fail(CopyResult::Failed, platform::failureOf(source_, errno));
  // A read of zero bytes means the end of the source: commit then puts the whole copy in place of
  // the destination.
  if (read == 0) {
    source_.close();
    platform::FileFailure failure;
    if (!destination_.commit(&failure)) return fail(CopyResult::Failed, failure);
    result_ = {CopyResult::Copied, {}};
    finished_ = true;
    return false;
  }
  errno = 0;
  if (destination_.file().write(block, read) != read)
    return fail(CopyResult::Failed, platform::failureOf(destination_.file(), errno));
  copied_ += read;
  return true;
}

void FileCopyJob::cancel() {
  if (!finished_) fail(CopyResult::Cancelled);
}

int FileCopyJob::percent() const {
  if (size_ <= 0) return finished_ && result_.outcome == CopyResult::Copied ? 100 : 0;
  // 8192 of 16385 bytes gives 49.998, shown as 50; an empty source shows 0 until it is copied and
  // then 100.
  return static_cast<int>(std::nearbyint(static_cast<double>(copied_) * 100.0 / static_cast<double>(size_)));
}

CopyResult copyFile(const QString& source, const QString& destination) {
  FileCopyJob job(source, destination);
  if (job.start())
    while (job.step()) {
    }
  return job.result();
}

void reportCopyFailure(const InterfaceTexts& texts, const CopyResult& result) {
  if (result.outcome == CopyResult::SameFile)
    platform::notices().errorBox(texts.text(texts::FileCannotCopyOntoItself));
  else if (result.outcome == CopyResult::Failed)
    platform::notices().errorBox(texts.text(texts::FileCopyFailed) + u'\r' +
                                 platform::causeLine(result.failure, texts.english()));
}

} // namespace shell
