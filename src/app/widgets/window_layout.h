#pragma once

#include <QRect>

namespace zugpost {

// The main window's client area (below the menu bar, above the status bar) at its default
// size, in twips: the least it takes.
constexpr int kClientWidthTwips = 8085;
constexpr int kClientHeightTwips = 6135;
// The status bar's height: fixed, so the window's layout stays known.
constexpr int kStatusBarHeightTwips = 330;

// Where the main window's controls stand in a client area of `client` pixels at `dpi` (logical
// dots per inch). At the default size every control stands where it always did; a larger area
// grows the board, which stays square, and the move list and the title take what is left.
struct ClientLayout {
    QRect toolBar;
    QRect moveLabel;
    QRect moveField;
    QRect titleLabel; // only the top left counts: a label takes the size of its text
    QRect title;
    QRect moveListLabel;
    QRect moveList;
    QRect board; // the board view: the board, its coordinates and the spare square
    QRect turnButton;
    QSize toolButton;
    int toolButtonGap = 0; // before Check Mail, the button after Exit
};
ClientLayout layoutClient(QSize client, int dpi);

// The default size of the client area at `dpi`.
QSize defaultClientSize(int dpi);

} // namespace zugpost
