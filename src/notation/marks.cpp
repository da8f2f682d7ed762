/*
 * Works the marks out afresh from the record and the position on each call, so that none is left
 * over from an earlier position.
 */
#include "notation/marks.h"

#include "notation/status.h"
#include "rules/chess.h"

namespace zugpost {

void markLastMoveAndCheck(Context& cx)
{
    const Game& g = cx.game;
    Screen::Marks& marks = cx.screen.marks;
    const LastMove last = lastMove(g.record);
    marks.lastMoveFrom = last.from;
    marks.lastMoveTo = last.to;
    const ChessPosition position = chessPositionOf(g);
    marks.checkedKing = inCheck(position, g.sideToMove) ? kingCell(position, g.sideToMove) : -1;
}

} // namespace zugpost
