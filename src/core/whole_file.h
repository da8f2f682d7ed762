#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace zugpost {

// Replaces the file at `path` by `bytes` through a temporary file beside it, renamed over the
// old one only once everything was written and flushed, so a failure leaves the previous file
// intact. Empty text on success, otherwise the reason.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

// Reads the plain file at `path` whole, refusing one larger than `maxSize` bytes (`what` names
// what it should be, for the reason). A pipe or a device is never opened, since it could block
// or never end. Empty text on success, otherwise the reason.
QString readWholeFile(const QString& path, qint64 maxSize, const QString& what, QByteArray& bytes);

// True when the folder of `path` exists but takes no new files from us (no write permission, or
// a read-only file system): nothing in it can be replaced through a temporary file.
bool folderRefusesNewFiles(const QString& path);

// What reading a file found.
struct PlainFileReading {
    bool missing = false; // no file there, nor perhaps its folder: not a failure
    QString failure;      // why it could not be read; empty when it was
    QByteArray bytes;
};

// Reads the plain file at `path` (a symbolic link is followed), at most `maxBytes` of it. A
// folder, a pipe or a device is refused before anything is read, so that no path can block us
// or feed us without end; so is a larger file, unless `cutAtLimit` asks for its start only.
PlainFileReading readPlainFile(const QString& path, qint64 maxBytes, bool cutAtLimit = false);

// A size as a message gives it: "1 MiB", "64 KiB", "200 bytes".
QString sizeText(qint64 bytes);

// What a file held when it was read or written, to tell later whether someone else has changed
// it since.
struct FileStamp {
    qint64 size = -1; // -1: nothing is known of the file
    QDateTime modified;
    QByteArray hash; // of the bytes

    // The same bytes, whenever they were written: a file touched but not changed is the same.
    bool sameBytes(const FileStamp& o) const { return size == o.size && hash == o.hash; }
};

// The stamp of `bytes`, just read from or written to `path`.
FileStamp stampOf(const QByteArray& bytes, const QString& path);

} // namespace zugpost
