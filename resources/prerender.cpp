// Build step: draws pictures in the sizes the program shows them at, as raw pixels
// (premultiplied ARGB, 32 bits each in the machine's byte order, row by row), which the
// program uses without decoding anything: drawing the board's pictures from SVG costs the
// first frame some 20 ms, and decoding even a PNG file makes Qt look through all its picture
// format plugins first.
// Usage: zugpost_prerender SVG_FOLDER OUT_FOLDER NAME:WxH... (writes OUT_FOLDER/NAME-WxH.argb)
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: zugpost_prerender SVG_FOLDER OUT_FOLDER NAME:WxH...\n");
        return 2;
    }
    const QString svgFolder = QString::fromLocal8Bit(argv[1]);
    const QString outFolder = QString::fromLocal8Bit(argv[2]);
    static const QRegularExpression form(QStringLiteral("^(\\w+):(\\d+)x(\\d+)$"));
    for (int i = 3; i < argc; ++i) {
        const QRegularExpressionMatch m = form.match(QString::fromLocal8Bit(argv[i]));
        const int width = m.captured(2).toInt(), height = m.captured(3).toInt();
        if (!m.hasMatch() || width < 1 || height < 1) {
            std::fprintf(stderr, "zugpost_prerender: not NAME:WxH: %s\n", argv[i]);
            return 2;
        }
        QSvgRenderer renderer(svgFolder + u'/' + m.captured(1) + QStringLiteral(".svg"));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "zugpost_prerender: cannot read %s.svg\n",
                         qPrintable(m.captured(1)));
            return 1;
        }
        // Drawn as the program draws a picture that does not come ready.
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString path =
            QStringLiteral("%1/%2-%3x%4.argb").arg(outFolder, m.captured(1)).arg(width).arg(height);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
                image.sizeInBytes() ||
            !file.flush()) {
            std::fprintf(stderr, "zugpost_prerender: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
