/*
 * Moves the keyboard's square and picks up or puts down a piece there. Steps are counted in rows
 * and columns as shown to the side played, then turned back into a cell, so the arrows follow the
 * screen whichever side is shown.
 */
#include "notation/board_keys.h"

#include "notation/drop.h"
#include "notation/pickup.h"

namespace zugpost {

void moveCursor(Context& cx, CursorStep step)
{
    const Side view = cx.game.record.sidePlayed;
    int& cursor = cx.screen.cursor;
    if (cursor == kSpare) {
        if (step == CursorStep::Right)
            cursor = cellShownAt(0, 0, view);
        return;
    }
    ShownSquare at = shownSquare(cursor, view);
    switch (step) {
    case CursorStep::Up:
        at.row = qMax(0, at.row - 1);
        break;
    case CursorStep::Down:
        at.row = qMin(7, at.row + 1);
        break;
    case CursorStep::Left:
        if (at.column == 0 && at.row == 0) {
            cursor = kSpare;
            return;
        }
        at.column = qMax(0, at.column - 1);
        break;
    case CursorStep::Right:
        at.column = qMin(7, at.column + 1);
        break;
    }
    cursor = cellShownAt(at.row, at.column, view);
}

void pressAtCursor(Context& cx)
{
    if (cx.interaction.replay.running)
        return;
    const Hand& hand = cx.interaction.hand;
    // Both must hold, because mouseRelease drops the piece only while dragImage is still the
    // square it came from.
    if (hand.holding && cx.screen.dragImage == hand.from) {
        mouseRelease(cx, hand.from, cx.screen.cursor);
        return;
    }
    pickUp(cx, cx.screen.cursor);
}

} // namespace zugpost
