#pragma once

#include "core/piece.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <functional>

namespace zugpost {

// The picture of a piece, drawn at `size` device-independent pixels; a null pixmap for none.
QPixmap piecePicture(const Occupant& piece, int size, qreal devicePixelRatio = 1.0);

// A named picture of the resources (board, open, mail, ...) drawn at the given size.
QPixmap namedPicture(const QString& name, QSize size, qreal devicePixelRatio = 1.0);

// A named picture for `size` without waiting for its SVG: the picture when it came drawn or was
// drawn before; otherwise, to be drawn scaled to `size` meanwhile, the largest drawn so far,
// while the picture is drawn away from the window thread and `drawn` is called on the window
// thread once it is there (unless `receiver` is gone). A large board's picture takes its SVG a
// tenth of a second.
QPixmap namedPictureSoon(const QString& name, QSize size, qreal devicePixelRatio, QObject* receiver,
                         std::function<void()> drawn);

// A named picture as an icon, drawn when it is painted, at the size it is painted at.
QIcon pictureIcon(const QString& name);

// Makes the program icon, in the sizes window frames and task bars pick from, that of every
// window, unless it is already.
void useProgramIcon();

// How many pictures were drawn from their SVG so far; the others came drawn when building.
int picturesDrawnFromSvg();

} // namespace zugpost
