#pragma once

#include <QByteArray>
#include <QString>

namespace zugpost {

// Replaces the file at `path` by `bytes` through a temporary file beside it, renamed over the
// old one only once everything was written, so a failure leaves the previous file intact.
// Empty text on success, otherwise the reason.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace zugpost
