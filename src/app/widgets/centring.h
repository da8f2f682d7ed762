#pragma once

#include <QDialog>
#include <functional>

class QMessageBox;
class QWidget;

namespace zugpost {

// Where a window's frame goes, from the size of its frame and the part of the screen that
// windows may take (without panels). A size other than the frame's resizes the window.
using Placement = std::function<QRect(QSize frame, const QRect& available)>;

// Places a window, frame included, on the screen it is on, with `where`; the window always ends
// within the screen's available area, made smaller where it is larger (as far as its minimum
// size allows). A window whose frame is not known yet (not shown, or not yet framed by the
// window manager) is placed again once it is.
void placeOnScreen(QWidget* window, Placement where);

// Centres a window, frame included, on the screen it is on; it keeps its size where the screen
// has room for it.
void centreOnScreen(QWidget* window);

// Qt wraps a message box's text beyond 500 pixels; a sentence and its question read better on
// one line where the screen has room for it. Call once the text is set.
void keepOnOneLine(QMessageBox& box);

// The placements, worked out alone. A frame of `frame` size centred on `screen`, then kept
// within `available`.
QRect centredOn(QSize frame, const QRect& screen, const QRect& available);
// A frame moved as little as it takes to lie within `available` (its top left within, where it
// is larger).
QRect keptWithin(QRect frame, const QRect& available);
// A frame beside `target` (both on the screen): right of it where there is room, else left of
// it, else below or above it, centred on it along that side; kept within `available`.
QRect besideTarget(QSize frame, const QRect& target, const QRect& available);
// A frame beside `owner` (a window's frame) where the screen has room, right of it first; else
// over the part of the owner right of `keepClear`, narrowed to fit; never over `keepClear`
// while there is a usable width (a fifth of the screen) right of it.
QRect besideOrOver(QSize frame, const QRect& owner, const QRect& keepClear, const QRect& available);

// Pixels for a length in twips at the widget's logical dpi (15 twips a pixel at 96 dpi).
int twipsToPixels(int twips, const QWidget* widget);
int twipsToPixels(int twips, int logicalDpi);

// A dialog that centres itself when it first shows, once its window frame is known.
class CentredDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_centred = false;
};

} // namespace zugpost
