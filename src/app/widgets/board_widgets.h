#pragma once

#include "core/piece.h"

#include <QStyledItemDelegate>
#include <QTextOption>

namespace zugpost {

// What a screen reader reads for a cell of the board: "e2, white pawn", "e4, empty", "spare
// square, black queen".
QString squareAccessibleName(int index, const Occupant& piece);

// The move list's tab stop in a font: 50 dialog units, a dialog unit being a quarter of the
// average width of the letters A-Z and a-z; further right where the widest text that can stand
// before the tab (a three-digit row number, the longest notation with a check mark) would
// pass it, so that Black's move never jumps to a second stop out of view.
qreal moveListTabStop(const QFont& font);

// Draws move list lines with one tab stop, so that Black's moves form a second column. The
// stop is that of moveListTabStop(font), worked out when first needed: a window that shows
// the list does so after it has mapped.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(const QFont& font, QObject* parent);
    qreal tabStop() const;
    // How the lines are laid out.
    QTextOption textOption() const;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QFont m_font;
    mutable qreal m_tabStop = -1;
};

} // namespace zugpost
