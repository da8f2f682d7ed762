#pragma once

#include "core/window_values.h"

#include <QColor>
#include <QString>

namespace zugpost {

// The colours of one board theme. Every mark is drawn in `mark` with a thin `halo` around it,
// so that it reads on the light and the dark squares alike.
struct BoardColours {
    QColor light;
    QColor dark;
    QColor frame; // the board's edge, where no picture of it is drawn
    QColor frameLine;
    QColor mark; // targets and the keyboard's square
    QColor halo;
    QColor lastMove; // tints of whole squares
    QColor check;
    bool woodPicture = false; // the board picture is the edge
    bool framedTints = false; // tinted squares and the held piece's get a frame in `mark`
};

const BoardColours& boardColours(BoardTheme theme);

// The theme's entry in the View menu.
QString boardThemeCaption(BoardTheme theme);

// The contrast ratio of two opaque colours, 1 to 21, as the web's accessibility guidelines
// measure it.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace zugpost
