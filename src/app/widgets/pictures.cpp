#include "app/widgets/pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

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
    // Read through Qt's SVG image plugin, which is loaded at the first picture drawn: the
    // program does not link the SVG library, so that starting does not load it.
    QImageReader reader(resource, "svg");
    reader.setScaledSize(size * dpr);
    QImage image = reader.read();
    if (image.isNull() || image.size() != size * dpr) {
        image = QImage(size * dpr, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    cache.insert(key, pixmap);
    return pixmap;
}

// A picture of the resources as an icon, drawn at the size asked for when it is first painted.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(const QString& name) : m_name(name) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap pixmap = namedPicture(m_name, size);
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return pixmap;
        // As a picture icon is shown disabled or selected.
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * dpr, mode, state);
        picture.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, picture);
    }

    QIconEngine* clone() const override { return new PictureIconEngine(m_name); }
    QString key() const override { return QStringLiteral("zugpost-picture"); }

private:
    QString m_name;
};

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

QIcon pictureIcon(const QString& name)
{
    return QIcon(new PictureIconEngine(name));
}

QIcon programIcon()
{
    // Drawn from icon.svg when building, as raw pixels: nothing is drawn or decoded here.
    QIcon icon;
    for (int size : {ZUGPOST_ICON_SIZES}) {
        const QResource pixels(QStringLiteral(":/pictures/icon-%1.argb").arg(size));
        if (pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qint64(size) * size * 4)
            continue;
        icon.addPixmap(QPixmap::fromImage(
            QImage(pixels.data(), size, size, QImage::Format_ARGB32_Premultiplied)));
    }
    return icon;
}

void useProgramIcon()
{
    if (QGuiApplication::windowIcon().isNull())
        QGuiApplication::setWindowIcon(programIcon());
}

} // namespace zugpost
