/*
 * Describes file failures from a system errno and the file's path. Whether a refused file was
 * refused by itself is settled by checking its folder. A failure becomes a cause line in English
 * or French. A new file's path can be checked before writing, so foreseeable failures surface
 * before any temporary is made.
 */
#include "platform/FileFailure.h"

#include "platform/InterruptedWrites.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

namespace {

// What a replacement adds to the name of its temporary file (the marker and six letters).
qsizetype temporarySuffix() { return workMarker().size() + 6; }

// A failure with no file behind it: WriteError, the system's own words, and fileRefused left
// false.
FileFailure systemFailure(int systemError) {
  return {systemError, QFileDevice::WriteError, QString::fromLocal8Bit(std::strerror(systemError))};
}

// The longest name the folder's file system takes. Falls back to 255 when pathconf gives no
// positive limit or the system has no such call.
long longestName(const QString& folder) {
#ifdef Q_OS_UNIX
  const long longest = pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
  if (longest > 0) return longest;
#else
  Q_UNUSED(folder);
#endif
  return 255;
}

// Whether the folder takes new files; the system's reason when it does not.
int folderRefusal(const QString& folder) {
#ifdef Q_OS_UNIX
  // access() also answers for root: a read-only disk refuses everyone.
  return access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0 ? 0 : errno;
#else
  // Here only Qt's writable check is known, so any refusal reads as EACCES.
  return QFileInfo(folder).isWritable() ? 0 : EACCES;
#endif
}

} // namespace

FileFailure failureAt(const QString& path, int systemError, QFileDevice::FileError fileError,
                      QString detail) {
  // The refusal is the file's own only when the folder still takes new files. Example: EACCES on
  // /data/Loto.dat with /data writable gives fileRefused true; with /data read-only it stays
  // false, and the cause names the folder.
  const bool refusal = systemError == EACCES || systemError == EPERM;
  return {systemError, fileError, std::move(detail),
          refusal && !path.isEmpty() && folderRefusal(QFileInfo(path).absolutePath()) == 0};
}

FileFailure failureOf(const QFileDevice& device, int systemError) {
  return failureAt(device.fileName(), systemError, device.error(), device.errorString());
}

QString causeLine(const FileFailure& failure, bool english) {
  const auto line = [english](const char* en, const char* fr) {
    return english ? QStringLiteral("Cause: ") + QString::fromUtf8(en)
                   : QStringLiteral("Cause : ") + QString::fromUtf8(fr);
  };
  // The errno decides first; ENOSPC, EDQUOT and EFBIG all read as a full disk to the organiser.
  switch (failure.systemError) {
  case ENOSPC:
  case EDQUOT:
  case EFBIG: return line("the disk is full.", "le disque est plein.");
  case EACCES:
  case EPERM:
    if (failure.fileRefused)
      return line("writing this file is not allowed.", "l'écriture de ce fichier est refusée.");
    return line("writing in this folder is not allowed.", "l'écriture dans ce dossier est refusée.");
  case EROFS: return line("the disk is read-only.", "le disque est en lecture seule.");
  case ENAMETOOLONG:
    return line("the name is too long for the disk.", "le nom est trop long pour le disque.");
  case EISDIR: return line("a folder of that name is in the way.", "un dossier de ce nom occupe la place.");
  case ENOENT:
  case ENOTDIR:
    return line("the file or its folder does not exist.", "le fichier ou son dossier n'existe pas.");
  case EEXIST: return line("a file of that name is in the way.", "un fichier de ce nom occupe la place.");
  case EIO: return line("the disk reported an error.", "le disque a signalé une erreur.");
  default: break;
  }
  // Qt tells a full disk apart even when errno is lost.
  if (failure.fileError == QFileDevice::ResourceError)
    return line("the disk is full.", "le disque est plein.");
  // With no known errno or Qt error, the system's or Qt's own words end the line, "?" when there
  // are none.
  const QString words = failure.detail.isEmpty() ? QStringLiteral("?") : failure.detail;
  return (english ? QStringLiteral("Cause: ") : QStringLiteral("Cause : ")) + words;
}

// Checks run in order: a folder in the file's place, a missing folder, the name's length, then the
// folder's refusal; the first one met is returned.
std::optional<FileFailure> foreseenWriteFailure(const QString& path) {
  const QFileInfo target(path);
  if (target.isDir()) return systemFailure(EISDIR);
  const QString folder = target.absolutePath();
  if (!QFileInfo(folder).isDir()) return systemFailure(ENOENT);
  // The temporary's name is the longest one written. With the 11-character marker plus six
  // letters, a 240-byte name needs 257 bytes, more than 255, so ENAMETOOLONG.
  if (QFile::encodeName(target.fileName()).size() + temporarySuffix() > longestName(folder))
    return systemFailure(ENAMETOOLONG);
  if (const int refusal = folderRefusal(folder)) return systemFailure(refusal);
  return std::nullopt;
}

} // namespace platform
