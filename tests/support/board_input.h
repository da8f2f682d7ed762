#pragma once

#include "app/main_window.h"
#include "app/widgets/board_view.h"

#include <QTest>

namespace zugpost::test {

// The centre of a cell (0..63, the spare square) on the board, in the board's coordinates.
inline QPoint cellCentre(const MainWindow& window, int cell)
{
    return window.board()->geometryNow().cellRect(cell).center();
}

// A point of `target` in the board's coordinates: with Qt's implicit grab the board receives
// the move and release events wherever the pointer is.
inline QPoint overWidget(const MainWindow& window, const QWidget* target)
{
    return window.board()->mapFromGlobal(target->mapToGlobal(target->rect().center()));
}

inline void pressOn(MainWindow& window, int cell)
{
    QTest::mousePress(window.board(), Qt::LeftButton, {}, cellCentre(window, cell));
}

// The rest of the gesture: the pointer goes to `to` (in the board's coordinates), the button
// comes up there.
inline void moveAndRelease(MainWindow& window, const QPoint& to)
{
    QTest::mouseMove(window.board(), to);
    QTest::mouseRelease(window.board(), Qt::LeftButton, {}, to);
}

// A whole drag from one cell to another.
inline void dragOnBoard(MainWindow& window, int from, int to)
{
    pressOn(window, from);
    moveAndRelease(window, cellCentre(window, to));
}

// What the board shows on a cell.
inline Occupant shownOn(MainWindow& window, int cell)
{
    return window.screen().pictures[cell];
}

} // namespace zugpost::test
