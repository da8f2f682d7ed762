/*
 * Judges moves on the live game by piece letters and grid codes, answering `kTrue` or `kFalse`.
 * The geometry is the same as in judge.cpp, so a change to one usually belongs in the other. Rook,
 * bishop, queen and knight rules just read the board; `KingMove` and `PawnMove` also carry out
 * castling and en passant and set flags in the game. They therefore must be asked once per real
 * move, with the piece already lifted from `dragFrom`.
 */
#include "rules/movement.h"

#include "core/board_setup.h"

#include <cstdlib>

namespace zugpost {

namespace {

int fileOf(int code)
{
    return code / 10;
}

int rowOf(int code)
{
    return code % 10;
}

// Refers to the text inside the live board, so a caller that writes to cells needs its own copy.
const QString& letterOn(const Context& cx, int cell)
{
    return cx.game.board.at(cell).piece;
}

int codeOf(const Context& cx, int cell)
{
    return cx.game.board[cell].gridCode;
}

bool isEmpty(const Context& cx, int cell)
{
    return letterOn(cx, cell).isEmpty();
}

} // namespace

qint16 IsBlackPiece(const QString& letter)
{
    static const QStringList black{"p", "r", "b", "q", "k", "n"};
    return black.contains(letter) ? 1 : 0;
}

qint16 SameColour(const QString& a, const QString& b)
{
    static const QStringList white{"K", "Q", "R", "B", "N", "P"};
    static const QStringList black{"k", "q", "r", "b", "n", "p"};
    // Two empty texts are in neither list, so an empty target never blocks a move here.
    const bool bothWhite = white.contains(a) && white.contains(b);
    const bool bothBlack = black.contains(a) && black.contains(b);
    return bothWhite || bothBlack ? kTrue : kFalse;
}

qint16 RookMove(Context& cx, qint16 target, qint16 source, const BoardCell& mover)
{
    if (SameColour(letterOn(cx, target), mover.piece) == kTrue)
        return kFalse;
    const int s = codeOf(cx, source);
    const int t = codeOf(cx, target);
    int step;
    if (fileOf(s) == fileOf(t))
        step = target < source ? -8 : 8;
    else if (rowOf(s) == rowOf(t))
        step = target < source ? -1 : 1;
    else
        return kFalse;
    // Both ends are left out: from 0 to 3 cells 1 and 2 are tested. The target may hold an
    // opposing piece, which is then captured.
    for (int i = source + step; step > 0 ? i <= target - step : i >= target - step; i += step)
        if (!isEmpty(cx, i))
            return kFalse;
    return kTrue;
}

qint16 BishopMove(Context& cx, qint16 target, qint16 source, const BoardCell& mover)
{
    if (SameColour(mover.piece, letterOn(cx, target)) == kTrue)
        return kFalse;
    const int s = codeOf(cx, source);
    const int t = codeOf(cx, target);
    const int d = std::abs(t - s);
    if (d % 11 != 0 && d % 9 != 0)
        return kFalse;
    // The file alone gives the direction, because two different codes on one file differ by at
    // most 7 and have failed the test above.
    const int dir = fileOf(s) < fileOf(t) ? 1 : -1;
    const int step = dir * (d % 9 == 0 ? 9 : 11);
    // The last code before the target. From 46 to 82 the difference is 36, the step 9, and codes
    // 55, 64 and 73 are visited; a neighbouring target succeeds at once.
    const int end = t - step;
    for (int c = s + step;; c += step) {
        if (step > 0 ? c > end : c < end)
            return kTrue;
        // Codes off the grid map outside the array; this refuses differences such as 27 (two
        // files and seven rows) that are multiples of 9 without being diagonal.
        const int i = 8 * rowOf(c) + fileOf(c) - 9;
        if (i < 0 || i > 63)
            return kFalse;
        if (!isEmpty(cx, i))
            return kFalse;
    }
}

qint16 QueenMove(Context& cx, qint16 target, qint16 source, const BoardCell& mover)
{
    // Both rules can be run in full, as neither changes the game.
    const qint16 diagonal = BishopMove(cx, target, source, mover);
    const qint16 straight = RookMove(cx, target, source, mover);
    return diagonal == kTrue || straight == kTrue ? kTrue : kFalse;
}

qint16 KnightMove(Context& cx, qint16 target, qint16 source)
{
    if (SameColour(letterOn(cx, source), letterOn(cx, target)) == kTrue)
        return kFalse;
    // Codes 78 and 66 differ by 12: one file and two rows.
    const int d = std::abs(codeOf(cx, source) - codeOf(cx, target));
    return d == 8 || d == 12 || d == 19 || d == 21 ? kTrue : kFalse;
}

qint16 KingMove(Context& cx, qint16 target, qint16 source)
{
    Game& g = cx.game;
    const int s = codeOf(cx, source);
    const int t = codeOf(cx, target);
    const int df = fileOf(s) - fileOf(t);
    // Anything but two files sideways is an ordinary step, allowed to a neighbouring cell without
    // a piece of the same colour.
    if (std::abs(df) != 2) {
        const bool near = std::abs(df) < 2 && std::abs(rowOf(s) - rowOf(t)) < 2;
        return near && SameColour(letterOn(cx, source), letterOn(cx, target)) == kFalse ? kTrue
                                                                                        : kFalse;
    }

    // Two files sideways is a castling, whatever the rows.
    const int dir = target > g.dragFrom ? 1 : -1;
    // Tells how far beyond the target the rook stands. Target 58 is on file 3, so the reach is 2
    // and the rook is expected on 56; target 62 is on file 7 and expects it on 63.
    const int reach = fileOf(t) == 7 || fileOf(t) == 2 ? 1 : 2;
    const int r = target + dir * reach;
    if (r < 0 || r >= kCellCount)
        return kFalse;
    if (letterOn(cx, r).toUpper() != QLatin1String("R"))
        return kFalse;
    // The scan includes `dragFrom`, so it succeeds only after the pick-up has emptied that cell.
    for (int i = g.dragFrom; i != r; i += dir)
        if (!isEmpty(cx, i))
            return kFalse;

    // A copy, because the next two calls rewrite cells. They come after the last refusal, so a
    // refused castling leaves the board as it was.
    const QString rook = letterOn(cx, r);
    setCell(cx, target - dir, rook);
    setCell(cx, r, QString());
    if (reach == 2)
        g.castleLong = kTrue;
    else
        g.castleShort = kTrue;
    return kTrue;
}

qint16 PawnMove(Context& cx, qint16 target, qint16 source)
{
    Game& g = cx.game;
    if (SameColour(letterOn(cx, source), letterOn(cx, target)) == kTrue)
        return kFalse;
    const int s = codeOf(cx, source);
    const int t = codeOf(cx, target);
    const int d = std::abs(s - t);
    // 1 for Black and 0 otherwise, used below to fix the direction: Black's rows grow, White's
    // shrink.
    const qint16 colour = IsBlackPiece(letterOn(cx, source));

    if (d == 1 || d == 2) {
        if ((colour == 1 && t < s) || (colour == 0 && t > s))
            return kFalse;
        if (!isEmpty(cx, target))
            return kFalse;
        if (d == 1)
            return kTrue;
        if (rowOf(s) == 7 || rowOf(s) == 2) {
            // The drop compares this with the value from before the call to recognise a double
            // step.
            g.enPassantSquare = target;
            return kTrue;
        }
        return kFalse;
    }
    if (d == 9 || d == 11) {
        if ((colour == 1 && rowOf(t) < rowOf(s)) || (colour == 0 && rowOf(t) > rowOf(s)))
            return kFalse;
        if (!isEmpty(cx, target))
            return kTrue;
        // The square holds the cell where the double step landed, so it is compared with the
        // source, not the target. A pawn lifted from 28 may take the one on 27.
        if (std::abs(g.enPassantSquare - g.dragFrom) == 1 && g.enPassantSquare >= 0 &&
            g.enPassantSquare < 64) {
            // The target is empty, so the captured pawn has to be removed from its own cell here;
            // putting the capturing pawn down would not touch it.
            setCell(cx, g.enPassantSquare, QString());
            g.enPassantCapture = kTrue;
            return kTrue;
        }
        return kFalse;
    }
    return kFalse;
}

} // namespace zugpost
