#include "core/whole_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zugpost {

namespace {

QString systemReason(int error)
{
    // The system's "Too many levels of symbolic links" does not say what is wrong with the file.
    if (error == ELOOP)
        return QCoreApplication::translate("Core",
                                           "it is a symbolic link that leads round in a loop");
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a file of this kind is not read; empty for a plain file.
QString refusedKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("Core", "it is a folder");
    if (!S_ISREG(mode))
        return QCoreApplication::translate("Core", "it is not a plain file");
    return QString();
}

} // namespace

QString writeWholeFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return QCoreApplication::translate("Core", "no file is named");
    if (QFileInfo(path).isDir())
        return QCoreApplication::translate("Core", "it is a folder");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (folderRefusesNewFiles(path))
            return QCoreApplication::translate("Core", "the folder \"%1\" does not allow new files")
                .arg(QFileInfo(path).absolutePath());
        return file.errorString();
    }
    // Small writes wait in Qt's buffer, so a full disk shows only at the flush; commit() would
    // rename the short temporary file over the old one all the same. An uncommitted QSaveFile
    // drops its temporary file when it goes.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return file.errorString();
    return QString();
}

QString readWholeFile(const QString& path, qint64 maxSize, const QString& what, QByteArray& bytes)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return systemReason(errno);
    const QString kind = refusedKind(info.st_mode);
    if (!kind.isEmpty())
        return kind;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (file.size() > maxSize)
        return QCoreApplication::translate("Core", "at %1 MB it is far too large for %2")
            .arg(file.size() / (1024 * 1024))
            .arg(what);
    bytes = file.read(file.size() + 1); // read(n) sets aside n bytes: never the limit itself
    if (file.error() != QFile::NoError)
        return file.errorString();
    if (bytes.size() > maxSize)
        return QCoreApplication::translate("Core", "it is far too large for %1").arg(what);
    return QString();
}

bool folderRefusesNewFiles(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // The effective rights, which a test that drops its own privileges also sees.
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return false;
    return errno == EACCES || errno == EROFS || errno == EPERM;
}

PlainFileReading readPlainFile(const QString& path, qint64 maxBytes, bool cutAtLimit)
{
    PlainFileReading reading;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // Looked at before the open as well, since opening a device can already do something.
    if (::stat(name.constData(), &info) != 0) {
        reading.missing = errno == ENOENT || errno == ENOTDIR;
        if (!reading.missing)
            reading.failure = systemReason(errno);
        return reading;
    }
    reading.failure = refusedKind(info.st_mode);
    if (!reading.failure.isEmpty())
        return reading;

    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reading.missing = errno == ENOENT;
        if (!reading.missing)
            reading.failure = systemReason(errno);
        return reading;
    }
    // The path may name something else by now.
    if (::fstat(fd, &info) != 0)
        reading.failure = systemReason(errno);
    else
        reading.failure = refusedKind(info.st_mode);
    if (reading.failure.isEmpty() && !cutAtLimit && info.st_size > maxBytes)
        reading.failure =
            QCoreApplication::translate("Core", "it is larger than %1").arg(sizeText(maxBytes));
    if (reading.failure.isEmpty()) {
        // One byte beyond the limit tells a file that grew since the look.
        const qint64 wanted = cutAtLimit ? maxBytes : maxBytes + 1;
        reading.bytes.resize(qsizetype(qMin<qint64>(wanted, info.st_size + 1)));
        qsizetype got = 0;
        while (got < wanted) {
            if (got == reading.bytes.size())
                reading.bytes.resize(qsizetype(qMin<qint64>(wanted, 2 * got + 4096)));
            const ssize_t n =
                ::read(fd, reading.bytes.data() + got, size_t(reading.bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                reading.failure = systemReason(errno);
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        reading.bytes.truncate(got);
        if (!cutAtLimit && got > maxBytes)
            reading.failure =
                QCoreApplication::translate("Core", "it is larger than %1").arg(sizeText(maxBytes));
    }
    ::close(fd);
    if (!reading.failure.isEmpty())
        reading.bytes.clear();
    return reading;
}

QString sizeText(qint64 bytes)
{
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return QCoreApplication::translate("Core", "%1 MiB").arg(bytes / (1024 * 1024));
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QCoreApplication::translate("Core", "%1 KiB").arg(bytes / 1024);
    return QCoreApplication::translate("Core", "%1 bytes").arg(bytes);
}

FileStamp stampOf(const QByteArray& bytes, const QString& path)
{
    return {bytes.size(), QFileInfo(path).lastModified(),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

} // namespace zugpost
