#pragma once

#include <QByteArray>
#include <QString>

namespace zugpost {

// Replaces the file at `path` by `bytes` through a temporary file beside it, renamed over the
// old one only once everything was written, so a failure leaves the previous file intact.
// Empty text on success, otherwise the reason.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

// Reads the plain file at `path` whole, refusing one larger than `maxSize` bytes (`what` names
// what it should be, for the reason). A pipe or a device is never opened, since it could block
// or never end. Empty text on success, otherwise the reason.
QString readWholeFile(const QString& path, qint64 maxSize, const QString& what, QByteArray& bytes);

} // namespace zugpost
