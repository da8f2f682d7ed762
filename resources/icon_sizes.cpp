// Build step: draws the program icon in the sizes a window manager picks from, as raw pixels
// (premultiplied ARGB, 32 bits each in the machine's byte order, row by row), which the
// program shows without decoding anything: decoding even a PNG file makes Qt look through
// all its picture format plugins first.
// Usage: zugpost_icon_sizes ICON.svg FOLDER SIZE... (writes FOLDER/icon-SIZE.argb)
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: zugpost_icon_sizes ICON.svg FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "zugpost_icon_sizes: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // Drawn as the program draws its other pictures.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString path =
            QStringLiteral("%1/icon-%2.argb").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        QFile file(path);
        if (size < 1 || !file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
                image.sizeInBytes() ||
            !file.flush()) {
            std::fprintf(stderr, "zugpost_icon_sizes: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
