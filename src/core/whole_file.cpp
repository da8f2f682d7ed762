#include "core/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zugpost {

QString writeWholeFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return QStringLiteral("no file is named");
    if (QFileInfo(path).isDir())
        return QStringLiteral("it is a folder");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // An uncommitted QSaveFile drops its temporary file when it goes.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return QString();
}

QString readWholeFile(const QString& path, qint64 maxSize, const QString& what, QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("it is a folder");
    if (info.exists() && !info.isFile())
        return QStringLiteral("it is not a plain file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QString tooLarge = QStringLiteral("it is far too large for %1").arg(what);
    if (file.size() > maxSize)
        return QStringLiteral("at %1 MB ").arg(file.size() / (1024 * 1024)) + tooLarge;
    bytes = file.read(file.size() + 1); // read(n) sets aside n bytes: never the limit itself
    if (file.error() != QFile::NoError)
        return file.errorString();
    if (bytes.size() > maxSize)
        return tooLarge;
    return QString();
}

} // namespace zugpost
