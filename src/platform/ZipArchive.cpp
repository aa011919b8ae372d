#include "platform/ZipArchive.h"

#include "platform/InterruptedWrites.h"
#include "platform/RecordJournal.h"
#include "platform/RenamePass.h"
#include "platform/TemporaryFiles.h"
#include "platform/WriteFaults.h"
#include "platform/ZipEntryNames.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

namespace platform::zip {

namespace {

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFileHandle = std::unique_ptr<zip_file_t, ZipFileCloser>;

// libzip's words, with errno when the system gave one, so the cause line can say it.
FileFailure zipFailure(zip_error_t* error) {
  const int system = zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
  return {system, QFileDevice::WriteError, QString::fromLocal8Bit(zip_error_strerror(error))};
}

// zip_open tells its own code alone: errno, kept right after it, says the system's part.
FileFailure openFailure(int code, int systemError) {
  zip_error_t error;
  zip_error_init(&error);
  zip_error_set(&error, code, systemError);
  FileFailure failure = zipFailure(&error);
  zip_error_fini(&error);
  return failure;
}

FileFailure zipSystemFailure(int systemError, const QString& path) {
  return {systemError, QFileDevice::WriteError, path};
}

// The files an archive of `root` holds, sorted.
QStringList filesToArchive(const QString& root, const QString& archivePath) {
  const QString self = QFileInfo(archivePath).absoluteFilePath();
  QStringList files;
  QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info(path);
    if (info.absoluteFilePath() != self && workFileAt(root, path) == WorkFile::None) files.append(path);
  }
  files.sort();
  return files;
}

// Writes the archive of `files` at `path` (libzip itself goes through a temporary of its
// own, renamed over `path` when whole).
bool writeArchive(const QString& path, const QString& root, const QStringList& files, FileFailure* failure) {
  int code = 0;
  errno = 0;
  ZipHandle archive(zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
  if (!archive) return failWith(failure, openFailure(code, errno));
  const auto archiveFailure = [&archive] { return zipFailure(zip_get_error(archive.get())); };
  const QDir base(root);
  for (const QString& file : files) {
    const StoredName name = storedName(base.relativeFilePath(file));
    zip_source_t* source = zip_source_file(archive.get(), QFile::encodeName(file).constData(), 0, -1);
    if (!source) return failWith(failure, archiveFailure());
    const zip_int64_t index = zip_file_add(archive.get(), name.bytes.constData(), source,
                                           name.utf8 ? ZIP_FL_ENC_UTF_8 : ZIP_FL_ENC_CP437);
    if (index < 0) {
      zip_source_free(source);
      return failWith(failure, archiveFailure());
    }
    if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) != 0)
      return failWith(failure, archiveFailure());
  }
  if (zip_close(archive.get()) != 0) return failWith(failure, archiveFailure());
  archive.release();
  if (QFile::exists(path)) return true;
  // libzip writes no file for an archive without entries: the empty archive is its end record.
  QFile empty(path);
  errno = 0;
  if (empty.open(QIODevice::WriteOnly) &&
      empty.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')) == 22)
    return true;
  return failWith(failure, failureOf(empty, errno));
}

// Unix file types in the high half of the external attributes.
constexpr zip_uint32_t kTypeMask = 0170000;
constexpr zip_uint32_t kRegular = 0100000;
constexpr zip_uint32_t kFolder = 0040000;
// Windows marks links and junctions as reparse points.
constexpr zip_uint32_t kReparsePoint = 0x400;

struct ZipEntry {
  zip_uint64_t index = 0;
  QString name;        // as stored
  QStringList steps;   // the path below the root, cleaned
  bool folder = false; // a folder entry: only created
  qint64 size = 0;     // as its header says
  QString temporary;   // its content, written beside its place when it differs from what is there
};

// The entry's path below the root; false when it is absolute or climbs out of it. Only
// "/" separates: "\" is a character of the name, as on the disk that wrote it. It would
// separate on Windows, so no step between either may climb.
bool relativeSteps(const QString& name, QStringList* steps) {
  static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
  static const QRegularExpression eitherSeparator(QStringLiteral("[/\\\\]"));
  if (name.startsWith(u'/') || name.startsWith(u'\\') || drive.match(name).hasMatch()) return false;
  if (name.split(eitherSeparator).contains(QLatin1String(".."))) return false;
  for (const QString& step : name.split(u'/', Qt::SkipEmptyParts))
    if (step != QLatin1String(".")) steps->append(step);
  return true;
}

bool specialFile(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  if (system == ZIP_OPSYS_UNIX) {
    const zip_uint32_t type = (attributes >> 16) & kTypeMask;
    return type != 0 && type != kRegular && type != kFolder;
  }
  return system == ZIP_OPSYS_DOS && (attributes & kReparsePoint);
}

// The first `length` bytes of an entry, or a byte no work file begins with when it cannot
// be read (the restore then finds it damaged).
QByteArray headOf(zip_t* archive, zip_uint64_t index, qint64 length) {
  ZipFileHandle entry(zip_fopen_index(archive, index, 0));
  QByteArray head(length, '\0');
  const zip_int64_t read = entry ? zip_fread(entry.get(), head.data(), head.size()) : -1;
  return read < 0 ? QByteArray("?") : head.left(read);
}

// Whether the way from `root` to the entry meets an existing link.
bool meetsLink(const QString& root, const QStringList& steps) {
  QString path = root;
  for (const QString& step : steps) {
    path += u'/' + step;
    const QFileInfo info(path);
    if (info.isSymLink()) return true;
    if (!info.exists()) return false;
  }
  return false;
}

// The entries at fault when two of them want one path, or one wants as a folder the
// path of a file.
QStringList clashingEntries(const std::vector<ZipEntry>& entries) {
  QSet<QString> files, folders;
  QStringList clashes;
  for (const ZipEntry& entry : entries) {
    for (qsizetype step = 1; step < entry.steps.size(); ++step)
      folders.insert(entry.steps.first(step).join(u'/'));
    const QString path = entry.steps.join(u'/');
    if (entry.folder) {
      folders.insert(path);
    } else if (files.contains(path)) {
      clashes.append(entry.name);
    } else {
      files.insert(path);
    }
  }
  for (const ZipEntry& entry : entries)
    if (!entry.folder && folders.contains(entry.steps.join(u'/'))) clashes.append(entry.name);
  return clashes;
}

// What a restore does to the folder until its files are in place, undone on a failure.
class Restore {
public:
  Restore(zip_t* archive, QString root) : archive_(archive), root_(std::move(root)) {}
  ~Restore() {
    for (const QString& temporary : temporaries_)
      QFile::remove(temporary);
    for (auto folder = createdFolders_.rbegin(); folder != createdFolders_.rend(); ++folder)
      QDir().rmdir(*folder);
  }

  QString pathOf(const ZipEntry& entry) const { return root_ + u'/' + entry.steps.join(u'/'); }

  // Makes the folders of `steps` (all of them, or all but the last) that are missing.
  bool makeFolders(const QStringList& steps, FileFailure* failure) {
    QString path = root_;
    for (const QString& step : steps) {
      path += u'/' + step;
      const QFileInfo info(path);
      if (info.isDir()) continue;
      if (info.exists()) return failWith(failure, zipSystemFailure(EEXIST, path));
      errno = 0;
      if (!QDir().mkdir(path)) return failWith(failure, zipSystemFailure(errno ? errno : EACCES, path));
      createdFolders_.push_back(path);
    }
    return true;
  }

  enum class Written { Differs, Unchanged, Damaged, Failed };

  // Reads the entry through, checking it is what its header says, into a temporary beside
  // its place unless the file there already holds these bytes.
  Written write(ZipEntry& entry, FileFailure* failure) {
    if (!makeFolders(entry.steps.first(entry.steps.size() - 1), failure)) return Written::Failed;
    const QString target = pathOf(entry);
    if (QFileInfo(target).isDir()) {
      failWith(failure, zipSystemFailure(EISDIR, target));
      return Written::Failed;
    }
    ZipFileHandle source(zip_fopen_index(archive_, entry.index, 0));
    if (!source) return Written::Damaged;
    QFile existing(target);
    bool same = existing.size() == entry.size && existing.open(QIODevice::ReadOnly);
    QFile temporary;
    if (!createTemporaryBeside(target, temporary, failure)) return Written::Failed;
    temporaries_.push_back(temporary.fileName());
    std::vector<char> block(1 << 16), old(1 << 16);
    qint64 total = 0;
    for (;;) {
      const zip_int64_t read = zip_fread(source.get(), block.data(), block.size());
      if (read < 0) return Written::Damaged;
      if (read == 0) break;
      total += read;
      // More than its header says: a bomb that hides its size, or damage. Stop here.
      if (total > entry.size) return Written::Damaged;
      if (auto injected = injectedWriteFailure(total)) {
        failWith(failure, std::move(*injected));
        return Written::Failed;
      }
      errno = 0;
      if (temporary.write(block.data(), read) != read) {
        failWith(failure, failureOf(temporary, errno));
        return Written::Failed;
      }
      same = same && existing.read(old.data(), read) == read &&
             std::equal(old.data(), old.data() + read, block.data());
    }
    if (total != entry.size) return Written::Damaged;
    if (same) {
      temporary.remove();
      temporaries_.pop_back();
      return Written::Unchanged;
    }
    if (!flushToDisk(temporary, failure)) return Written::Failed;
    entry.temporary = temporary.fileName();
    return Written::Differs;
  }

  // Puts a written file in its place; its temporary is then no longer one to remove.
  bool place(const ZipEntry& entry, FileFailure* failure) {
    const QString target = pathOf(entry);
    // A read-only file is replaced too, as every file the archive holds.
    const QFileInfo existing(target);
    if (existing.isFile() && !existing.isWritable())
      QFile::setPermissions(target, existing.permissions() | QFileDevice::WriteOwner);
    if (!renameOver(entry.temporary, target, failure)) return false;
    temporaries_.removeOne(entry.temporary);
    return true;
  }

  // What the restore made stays.
  void keep() {
    temporaries_.clear();
    createdFolders_.clear();
  }

private:
  zip_t* archive_;
  QString root_;
  QStringList temporaries_;
  std::vector<QString> createdFolders_;
};

ExtractOutcome outcome(ExtractOutcome::Status status, QStringList entries = {}) {
  ExtractOutcome result;
  result.status = status;
  result.entries = std::move(entries);
  return result;
}

} // namespace

bool writeFolderArchive(const QString& archivePath, const QString& root, FileFailure* failure) {
  const QStringList files = filesToArchive(root, archivePath);
  QFile partial;
  if (!createTemporaryBeside(archivePath, partial, failure)) return false;
  partial.close();
  if (!writeArchive(partial.fileName(), root, files, failure) ||
      !partial.open(QIODevice::ReadOnly | QIODevice::ExistingOnly) || !flushToDisk(partial, failure) ||
      !renameOver(partial.fileName(), archivePath, failure)) {
    partial.remove();
    return false;
  }
  return true;
}

void removeUnfinishedArchives(const QString& folder, const QString& namePrefix) {
  if (folder.isEmpty()) return;
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (name.startsWith(namePrefix) && isWriteTemporary(name)) QFile::remove(dir.filePath(name));
}

ExtractOutcome extractArchive(const QString& archivePath, const QString& root) {
  int code = 0;
  ZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
  if (!archive) return outcome(ExtractOutcome::Damaged);

  std::vector<ZipEntry> entries;
  QStringList unsafe, tooLarge, damaged;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    const char* stored = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
    ZipEntry entry{index, entryName(stored ? QByteArray(stored) : QByteArray()), {}, false, 0, {}};
    if (!stored || zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
      damaged.append(entry.name);
      continue;
    }
    entry.folder = entry.name.endsWith(u'/');
    entry.size = static_cast<qint64>(std::min<zip_uint64_t>(stat.size, MaxEntryBytes + 1));
    if (!relativeSteps(entry.name, &entry.steps) || specialFile(archive.get(), index) ||
        meetsLink(root, entry.steps))
      unsafe.append(entry.name);
    else if (entry.size > MaxEntryBytes)
      tooLarge.append(entry.name);
    else if (!entry.steps.isEmpty() &&
             (entry.folder || workFileOf(entry.steps.join(u'/'), [&](qint64 length) {
                                return headOf(archive.get(), index, length);
                              }) == WorkFile::None))
      // A journal, a temporary or a lock is never restored (an archive made elsewhere may
      // hold one): it belongs to no file of this folder.
      entries.push_back(std::move(entry));
  }
  if (!damaged.isEmpty()) return outcome(ExtractOutcome::Damaged, damaged);
  if (!unsafe.isEmpty()) return outcome(ExtractOutcome::Unsafe, unsafe);
  if (const QStringList clashes = clashingEntries(entries); !clashes.isEmpty())
    return outcome(ExtractOutcome::Duplicate, clashes);
  if (!tooLarge.isEmpty()) return outcome(ExtractOutcome::TooLarge, tooLarge);
  // Each new file stands beside the old one until all are written.
  qint64 bytes = 0;
  for (const ZipEntry& entry : entries)
    bytes += entry.size;
  const qint64 free = QStorageInfo(root).bytesAvailable();
  if (bytes > free) {
    ExtractOutcome noRoom = outcome(ExtractOutcome::NoRoom);
    noRoom.bytesNeeded = bytes;
    noRoom.bytesFree = free;
    return noRoom;
  }

  Restore restore(archive.get(), root);
  ExtractOutcome result = outcome(ExtractOutcome::Done);
  // A change cut short is settled first: its journal must not outlive the file it was for,
  // nor the comparison with the archive see its half.
  for (const ZipEntry& entry : entries)
    if (!entry.folder && !journal::recover(restore.pathOf(entry), &result.failure)) {
      result.status = ExtractOutcome::Failed;
      return result;
    }
  std::vector<const ZipEntry*> differing;
  for (ZipEntry& entry : entries) {
    if (entry.folder) {
      if (restore.makeFolders(entry.steps, &result.failure)) continue;
      result.status = ExtractOutcome::Failed;
      return result;
    }
    switch (restore.write(entry, &result.failure)) {
    case Restore::Written::Differs: differing.push_back(&entry); break;
    case Restore::Written::Unchanged: break;
    case Restore::Written::Damaged: return outcome(ExtractOutcome::Damaged, {entry.name});
    case Restore::Written::Failed: result.status = ExtractOutcome::Failed; return result;
    }
  }
  result.toPlace = static_cast<int>(differing.size());
  // Whatever cuts the pass short, the next start finishes it from its list.
  const QDir base(root);
  renamepass::Renames renames;
  for (const ZipEntry* entry : differing)
    renames.emplace_back(base.relativeFilePath(entry->temporary), entry->steps.join(u'/'));
  if (!renamepass::begin(root, renames, &result.failure)) {
    result.status = ExtractOutcome::Failed;
    return result;
  }
  for (const ZipEntry* entry : differing) {
    if (!restore.place(*entry, &result.failure)) {
      result.status = result.placed == 0 ? ExtractOutcome::Failed : ExtractOutcome::Stopped;
      break;
    }
    ++result.placed;
  }
  renamepass::end(root);
  if (result.status == ExtractOutcome::Done) restore.keep();
  return result;
}

} // namespace platform::zip
