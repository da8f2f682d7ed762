#include "notation/pickup.h"

#include "rules/judge.h"

namespace zugpost {

void glbMouseDown(Context& cx, qint16 k)
{
    Game& g = cx.game;
    Screen& s = cx.screen;
    if (g.pieceInHand && !g.replaying)
        DragTimeout(cx); // the held piece must not be overwritten in the hand

    g.castleLong = false;
    g.castleShort = false;
    g.enPassantCapture = false;
    if (!isSquareImage(k))
        return;
    const QString letter = g.board[k].piece;
    if (letter.isEmpty())
        return;
    if (k != kSpare && IsBlackPiece(letter) != g.sideToMove)
        return;

    s.dragPicture = s.sq[k].picture;
    if (!g.replaying)
        s.dragImage = k;
    s.sq[kHand].picture = s.sq[k].picture;
    g.board[kHand] = g.board[k];
    cx.shell.processPendingEvents();
    s.sq[k].picture.clear();
    cx.shell.processPendingEvents();
    g.board[k].piece.clear();
    g.dragFrom = k;
    g.pieceInHand = true;
    cx.shell.startDragTimer();
}

void glbMouseUp(Context& cx, qint16 k)
{
    Screen& s = cx.screen;
    if (s.dragImage == k) {
        s.dragImage = -1;
        s.dragPicture.clear();
    }
}

void DragTimeout(Context& cx)
{
    Game& g = cx.game;
    Screen& s = cx.screen;
    cx.shell.stopDragTimer();
    if (!g.pieceInHand)
        return;
    if (s.dragImage == g.dragFrom) {
        s.dragImage = -1; // a cancellation: no drop follows
        s.dragPicture.clear();
    }
    s.sq[g.dragFrom].picture = s.sq[kHand].picture;
    g.board[g.dragFrom].piece = g.board[kHand].piece;
    g.pieceInHand = false;
}

} // namespace zugpost
