#include "platform/ZipArchive.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <zip.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace platform::zip {

namespace {

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

QString openError(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
  zip_error_fini(&error);
  return text;
}

QString archiveError(zip_t* archive) { return QString::fromLocal8Bit(zip_strerror(archive)); }

bool fail(QString* error, const QString& what) {
  if (error) *error = what;
  return false;
}

bool isAscii(const QString& name) {
  return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Unix file types in the high half of the external attributes.
constexpr zip_uint32_t kTypeMask = 0170000;
constexpr zip_uint32_t kRegular = 0100000;
constexpr zip_uint32_t kFolder = 0040000;
// Windows marks links and junctions as reparse points.
constexpr zip_uint32_t kReparsePoint = 0x400;

struct Entry {
  zip_uint64_t index = 0;
  QString name;        // as stored
  QStringList steps;   // the path below the root, cleaned
  bool folder = false; // a folder entry: only created
};

// The entry's path below the root; false when it is absolute or climbs out of it.
bool relativeSteps(const QString& name, QStringList* steps) {
  static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
  if (name.startsWith(u'/') || name.startsWith(u'\\') || drive.match(name).hasMatch()) return false;
  // Archives written on Windows may separate with "\": it counts as a separator.
  for (const QString& step : name.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts)) {
    if (step == QLatin1String("..")) return false;
    if (step != QLatin1String(".")) steps->append(step);
  }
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

std::optional<QByteArray> readEntry(zip_t* archive, zip_uint64_t index, QString* error) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (!file) {
    *error = archiveError(archive);
    return std::nullopt;
  }
  QByteArray content;
  if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
    content.reserve(static_cast<qsizetype>(std::min<zip_uint64_t>(stat.size, 64u << 20)));
  char block[65536];
  zip_int64_t read = 0;
  while ((read = zip_fread(file, block, sizeof block)) > 0)
    content.append(block, static_cast<qsizetype>(read));
  if (read < 0) *error = QString::fromLocal8Bit(zip_error_strerror(zip_file_get_error(file)));
  zip_fclose(file);
  if (read < 0) return std::nullopt;
  return content;
}

bool writeEntry(zip_t* archive, const Entry& entry, const QString& target, QString* error) {
  if (entry.folder) {
    if (QDir().mkpath(target)) return true;
    return fail(error, entry.name + QStringLiteral(": the folder cannot be created"));
  }
  if (!QDir().mkpath(QFileInfo(target).absolutePath()))
    return fail(error, entry.name + QStringLiteral(": the folder cannot be created"));
  QString reason;
  const std::optional<QByteArray> content = readEntry(archive, entry.index, &reason);
  if (!content) return fail(error, entry.name + QStringLiteral(": ") + reason);
  // A read-only file is replaced too; the temporary file refuses to stand in for one.
  const QFileInfo existing(target);
  if (existing.isFile() && !existing.isWritable())
    QFile::setPermissions(target, existing.permissions() | QFileDevice::WriteOwner);
  FileFailure failure;
  if (!replaceFile(target, QByteArrayView(*content), &failure))
    return fail(error, entry.name + QStringLiteral(": ") + failure.detail);
  return true;
}

} // namespace

bool writeFolderArchive(const QString& archivePath, const QString& root, QString* error) {
  const QString self = QFileInfo(archivePath).absoluteFilePath();
  QStringList files;
  QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (QFileInfo(path).absoluteFilePath() != self) files.append(path);
  }
  files.sort();

  int code = 0;
  ZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
  if (!archive) return fail(error, openError(code));
  const QDir base(root);
  for (const QString& path : files) {
    const QString name = base.relativeFilePath(path);
    zip_source_t* source = zip_source_file(archive.get(), QFile::encodeName(path).constData(), 0, -1);
    if (!source) return fail(error, path + QStringLiteral(": ") + archiveError(archive.get()));
    const zip_int64_t index = zip_file_add(archive.get(), name.toUtf8().constData(), source,
                                           isAscii(name) ? ZIP_FL_ENC_GUESS : ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      return fail(error, path + QStringLiteral(": ") + archiveError(archive.get()));
    }
    if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) != 0)
      return fail(error, archiveError(archive.get()));
  }
  // The archive goes to a temporary file that replaces `archivePath` once whole.
  if (zip_close(archive.get()) != 0) return fail(error, archiveError(archive.get()));
  archive.release();
  return true;
}

ExtractOutcome extractArchive(const QString& archivePath, const QString& root) {
  ExtractOutcome outcome;
  int code = 0;
  ZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
  if (!archive) {
    outcome.status = ExtractOutcome::Unreadable;
    outcome.error = openError(code);
    return outcome;
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  std::vector<Entry> entries;
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    const char* stored = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
    Entry entry{index, QString::fromUtf8(stored ? stored : ""), {}, false};
    entry.folder = entry.name.endsWith(u'/') || entry.name.endsWith(u'\\');
    if (!stored || !relativeSteps(entry.name, &entry.steps) || specialFile(archive.get(), index) ||
        meetsLink(root, entry.steps)) {
      outcome.unsafeEntries.append(entry.name);
      continue;
    }
    if (!entry.steps.isEmpty()) entries.push_back(std::move(entry));
  }
  if (!outcome.unsafeEntries.isEmpty()) {
    outcome.status = ExtractOutcome::Unsafe;
    return outcome;
  }
  for (const Entry& entry : entries) {
    if (!writeEntry(archive.get(), entry, root + u'/' + entry.steps.join(u'/'), &outcome.error))
      return outcome;
    if (!entry.folder) ++outcome.written;
  }
  outcome.status = ExtractOutcome::Done;
  return outcome;
}

} // namespace platform::zip
