#include "core/whole_file.h"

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

} // namespace zugpost
