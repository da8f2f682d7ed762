#include "app/widgets/pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QThreadPool>
#include <utility>

namespace zugpost {

namespace {

int svgDrawn = 0;

// The picture's name: "wk" for the white king, "bp" for a black pawn.
QString pictureName(Piece piece)
{
    const QChar side = piece.side == Side::White ? u'w' : u'b';
    return QString(side) + kindLetter(piece.kind).toLower();
}

// The picture as drawn when building, in the sizes of the first frame at 96 dpi; a null image
// for any other size. The image reads the pixels where they lie in the program file.
QImage prerendered(const QString& name, QSize pixels)
{
    const QResource raw(QStringLiteral(":/pictures/%1-%2x%3.argb")
                            .arg(name)
                            .arg(pixels.width())
                            .arg(pixels.height()));
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression ||
        raw.size() != qint64(pixels.width()) * pixels.height() * 4)
        return QImage();
    return QImage(raw.data(), pixels.width(), pixels.height(), QImage::Format_ARGB32_Premultiplied);
}

QString cacheKey(const QString& name, QSize size, qreal dpr)
{
    return name + u'@' + QString::number(size.width()) + u'x' + QString::number(size.height()) +
           u'@' + QString::number(dpr);
}

// Rendering SVG is slow next to a copy; the board asks for the same few pictures often.
QHash<QString, QPixmap>& cache()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

// The picture drawn from its SVG, in `pixels`; any thread may draw it.
QImage fromSvg(const QString& name, QSize pixels)
{
    // Read through Qt's SVG image plugin, loaded at the first picture drawn: the program does
    // not link the SVG library, so that starting does not load it.
    QImageReader reader(QStringLiteral(":/pictures/") + name + QStringLiteral(".svg"), "svg");
    reader.setScaledSize(pixels);
    QImage image = reader.read();
    if (image.isNull() || image.size() != pixels) {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    return image;
}

QPixmap kept(const QString& key, QImage image, qreal dpr)
{
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    cache().insert(key, pixmap);
    return pixmap;
}

QPixmap render(const QString& name, QSize size, qreal dpr)
{
    const QString key = cacheKey(name, size, dpr);
    auto it = cache().constFind(key);
    if (it != cache().constEnd())
        return *it;
    const QSize pixels = size * dpr;
    QImage image = prerendered(name, pixels);
    if (image.isNull()) {
        ++svgDrawn;
        image = fromSvg(name, pixels);
    }
    return kept(key, std::move(image), dpr);
}

// A picture being drawn away from the window thread, one a name at a time: a size asked for
// meanwhile waits, and only the last one is drawn next.
struct Drawing {
    bool running = false;
    QSize size;
    qreal dpr = 1;
    QList<QPair<QPointer<QObject>, std::function<void()>>> waiting;
};

QHash<QString, Drawing>& drawings()
{
    static QHash<QString, Drawing> all;
    return all;
}

void drawAway(const QString& name)
{
    Drawing& d = drawings()[name];
    d.running = true;
    const QSize size = d.size;
    const qreal dpr = d.dpr;
    ++svgDrawn;
    QThreadPool::globalInstance()->start([name, size, dpr] {
        QImage image = fromSvg(name, size * dpr);
        QMetaObject::invokeMethod(
            qApp,
            [name, size, dpr, image = std::move(image)]() mutable {
                kept(cacheKey(name, size, dpr), std::move(image), dpr);
                Drawing& done = drawings()[name];
                done.running = false;
                const auto waiting = std::exchange(done.waiting, {});
                if (done.size != size || done.dpr != dpr)
                    drawAway(name); // a size asked for while this one was drawn
                for (const auto& [receiver, drawn] : waiting)
                    if (receiver)
                        drawn();
            },
            Qt::QueuedConnection);
    });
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

QPixmap piecePicture(const Occupant& piece, int size, qreal devicePixelRatio)
{
    if (!piece)
        return QPixmap();
    return render(pictureName(*piece), QSize(size, size), devicePixelRatio);
}

QPixmap namedPicture(const QString& name, QSize size, qreal devicePixelRatio)
{
    return render(name, size, devicePixelRatio);
}

QPixmap namedPictureSoon(const QString& name, QSize size, qreal devicePixelRatio, QObject* receiver,
                         std::function<void()> drawn)
{
    const QString key = cacheKey(name, size, devicePixelRatio);
    auto it = cache().constFind(key);
    if (it != cache().constEnd())
        return *it;
    QImage ready = prerendered(name, size * devicePixelRatio);
    if (!ready.isNull())
        return kept(key, std::move(ready), devicePixelRatio);

    Drawing& d = drawings()[name];
    d.size = size;
    d.dpr = devicePixelRatio;
    d.waiting.append({receiver, std::move(drawn)});
    if (!d.running)
        drawAway(name);
    // Meanwhile the largest of the name drawn so far, for the painter to scale.
    QPixmap nearest;
    const QString prefix = name + u'@';
    for (auto i = cache().constBegin(); i != cache().constEnd(); ++i)
        if (i.key().startsWith(prefix) &&
            i->width() * i->height() > nearest.width() * nearest.height())
            nearest = *i;
    return nearest.isNull() ? render(name, (size / 4).expandedTo(QSize(1, 1)), devicePixelRatio)
                            : nearest;
}

QIcon pictureIcon(const QString& name)
{
    return QIcon(new PictureIconEngine(name));
}

int picturesDrawnFromSvg()
{
    return svgDrawn;
}

void useProgramIcon()
{
    if (!QGuiApplication::windowIcon().isNull())
        return;
    // Drawn from icon.svg when building: nothing is drawn or decoded here.
    QIcon icon;
    for (int size : {ZUGPOST_ICON_SIZES}) {
        const QImage pixels = prerendered(QStringLiteral("icon"), QSize(size, size));
        if (!pixels.isNull())
            icon.addPixmap(QPixmap::fromImage(pixels));
    }
    QGuiApplication::setWindowIcon(icon);
}

} // namespace zugpost
