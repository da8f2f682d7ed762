#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zugpost {

// The picture of a piece letter ("K".."p"), drawn at `size` device-independent pixels;
// a null pixmap for any other text. These stand in for the hidden images imgWK..imgBP.
QPixmap piecePicture(const QString& letter, int size, qreal devicePixelRatio = 1.0);

// A named picture of the resources (board, open, mail, ...) drawn at the given size.
QPixmap namedPicture(const QString& name, QSize size, qreal devicePixelRatio = 1.0);

// The program icon.
QIcon programIcon();

} // namespace zugpost
