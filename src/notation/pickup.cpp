#include "notation/pickup.h"

#include "rules/chess.h"
#include "rules/judge.h"

namespace zugpost {

namespace {

// Where the piece just lifted may go: every square the movement rules accept, and among them
// those that chess accepts as well.
void markTargets(Context& cx)
{
    const Game& g = cx.game;
    const int from = cx.interaction.hand.from;
    Screen::Hint* hints = cx.screen.hints.data();
    const ChessPosition pos = chessPositionOf(g, cx.interaction.hand);
    const ChessMoveList legal = legalMoves(pos);
    for (int c = 0; c < kCellCount; ++c) {
        hints[c] = Screen::Hint::None;
        if (!isSquareImage(c) || c == from ||
            !judge(g.board, g.enPassantSquare, g.board[kHand], {from, c}).allowed)
            continue;
        hints[c] = Screen::Hint::Rules;
        for (const ChessMove& m : legal)
            if (m.from == from && m.to == c)
                hints[c] = Screen::Hint::Chess;
    }
}

} // namespace

void clearTargets(Screen& screen)
{
    screen.hints.fill(Screen::Hint::None);
}

void pickUp(Context& cx, int k)
{
    Game& g = cx.game;
    Screen& s = cx.screen;
    Hand& hand = cx.interaction.hand;
    const bool replaying = cx.interaction.replay.running;
    if (hand.holding && !replaying)
        putHeldPieceBack(cx); // the held piece must not be overwritten in the hand

    if (!replaying)
        s.statusMessage.clear();
    if (!isSquareImage(k))
        return;
    const Occupant piece = g.board[k].piece;
    if (!piece)
        return;
    if (k != kSpare && piece->side != g.sideToMove)
        return;

    s.dragPicture = s.pictures[k];
    if (!replaying)
        s.dragImage = k;
    s.pictures[kHand] = s.pictures[k];
    g.board[kHand] = g.board[k];
    s.pictures[k].reset();
    g.board[k].piece.reset();
    hand = {true, k};
    if (!replaying)
        s.marks.heldFrom = k;
    // From the spare square a piece goes anywhere without a rule: nothing to point out.
    if (!replaying && k != kSpare)
        markTargets(cx);
    cx.shell.startDragTimer();
}

void endDrag(Context& cx, int k)
{
    Screen& s = cx.screen;
    if (s.dragImage == k) {
        s.dragImage = -1;
        s.dragPicture.reset();
    }
}

void putHeldPieceBack(Context& cx)
{
    Game& g = cx.game;
    Screen& s = cx.screen;
    Hand& hand = cx.interaction.hand;
    cx.shell.stopDragTimer();
    clearTargets(s);
    s.marks.heldFrom = -1;
    if (!hand.holding)
        return;
    if (s.dragImage == hand.from) {
        s.dragImage = -1; // a cancellation: no drop follows
        s.dragPicture.reset();
    }
    s.pictures[hand.from] = s.pictures[kHand];
    g.board[hand.from].piece = g.board[kHand].piece;
    hand.holding = false;
}

} // namespace zugpost
