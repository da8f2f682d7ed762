#include "app/widgets/board_theme.h"

#include <QCoreApplication>
#include <cmath>

namespace zugpost {

namespace {

double relativeLuminance(const QColor& c)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Every theme's marks in a dark blue with a white halo, on squares light and dark enough for it
// to stand out from both.
BoardColours withMarks(QColor light, QColor dark, QColor frame, QColor frameLine)
{
    BoardColours c;
    c.light = light;
    c.dark = dark;
    c.frame = frame;
    c.frameLine = frameLine;
    c.mark = QColor(0x0f, 0x32, 0x78);
    c.halo = QColor(255, 255, 255, 200);
    c.lastMove = QColor(255, 214, 0, 100);
    c.check = QColor(220, 20, 20, 170);
    return c;
}

// The squares of the wood theme are those of the board picture, which gives its edge.
BoardColours wood()
{
    BoardColours c = withMarks(QColor(0xee, 0xd8, 0xb0), QColor(0xb0, 0x7d, 0x4f),
                               QColor(0x5a, 0x36, 0x1d), QColor(0x2a, 0x17, 0x0a));
    c.lastMove = QColor(255, 214, 0, 90);
    c.woodPicture = true;
    return c;
}

// Black marks with a white halo: one of the two stands out on either square, by far more
// than the 3:1 asked of graphics. Tints alone would not, so they are framed as well.
BoardColours highContrast()
{
    BoardColours c = withMarks(QColor(0xff, 0xff, 0xff), QColor(0x8c, 0x8c, 0x8c),
                               QColor(0x00, 0x00, 0x00), QColor(0x00, 0x00, 0x00));
    c.mark = QColor(0x00, 0x00, 0x00);
    c.halo = QColor(0xff, 0xff, 0xff);
    c.lastMove = QColor(255, 221, 0, 200);
    c.check = QColor(230, 0, 0, 200);
    c.framedTints = true;
    return c;
}

const BoardColours kWood = wood();
const BoardColours kGreenAndCream = withMarks(QColor(0xee, 0xee, 0xd2), QColor(0x76, 0x96, 0x56),
                                              QColor(0x3c, 0x4f, 0x2c), QColor(0x23, 0x2e, 0x1a));
const BoardColours kBlueGrey = withMarks(QColor(0xde, 0xe3, 0xe6), QColor(0x8c, 0xa2, 0xad),
                                         QColor(0x46, 0x55, 0x5e), QColor(0x26, 0x2f, 0x35));
const BoardColours kHighContrast = highContrast();

} // namespace

const BoardColours& boardColours(BoardTheme theme)
{
    switch (theme) {
    case BoardTheme::Wood:
        return kWood;
    case BoardTheme::GreenAndCream:
        return kGreenAndCream;
    case BoardTheme::BlueGrey:
        return kBlueGrey;
    case BoardTheme::HighContrast:
        return kHighContrast;
    }
    return kWood;
}

QString boardThemeCaption(BoardTheme theme)
{
    switch (theme) {
    case BoardTheme::Wood:
        return QCoreApplication::translate("Board", "&Wood");
    case BoardTheme::GreenAndCream:
        return QCoreApplication::translate("Board", "&Green and cream");
    case BoardTheme::BlueGrey:
        return QCoreApplication::translate("Board", "&Blue-grey");
    case BoardTheme::HighContrast:
        return QCoreApplication::translate("Board", "&High contrast");
    }
    return QString();
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace zugpost
