#include "app/widgets/pictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace zugpost {

namespace {

QString pieceResource(const QString& letter)
{
    static const QString kLetters = QStringLiteral("KQRBNP");
    if (letter.size() != 1 || !kLetters.contains(letter[0].toUpper()))
        return QString();
    const QChar colour = letter[0].isUpper() ? u'w' : u'b';
    return QStringLiteral(":/pictures/") + colour + letter[0].toLower() + QStringLiteral(".svg");
}

QPixmap render(const QString& resource, QSize size, qreal dpr)
{
    // Rendering SVG is slow next to a copy; the board asks for the same few pictures often.
    static QHash<QString, QPixmap> cache;
    const QString key = resource + u'@' + QString::number(size.width()) + u'x' +
                        QString::number(size.height()) + u'@' + QString::number(dpr);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QSvgRenderer renderer(resource);
    QPixmap pixmap(size * dpr);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(dpr);
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace

QPixmap piecePicture(const QString& letter, int size, qreal devicePixelRatio)
{
    const QString resource = pieceResource(letter);
    if (resource.isEmpty())
        return QPixmap();
    return render(resource, QSize(size, size), devicePixelRatio);
}

QPixmap namedPicture(const QString& name, QSize size, qreal devicePixelRatio)
{
    return render(QStringLiteral(":/pictures/") + name + QStringLiteral(".svg"), size,
                  devicePixelRatio);
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(namedPicture(QStringLiteral("icon"), QSize(size, size)));
    return icon;
}

} // namespace zugpost
