/*
 * Decides whether a gesture is a permitted move and reports its side effects as data, leaving the
 * board untouched. `judge` wraps board, mover and cells in a `MoveQuestion`, `byKind` hands it to
 * the rule for the piece, and the resulting `Verdict` gets its promotion flag last. The rules look
 * at the board through `pieceOn` and `codeOf`, which present the mover as already lifted. A caller
 * has to apply the rook move, the en passant removal and the double step square itself.
 */
#include "rules/judge.h"

#include <cstdlib>

namespace zugpost {

namespace {

// `pieceOn` returns a reference, so its empty answer needs an object that outlives the call.
const Occupant kNoPiece;

// A grid code is ten times the file plus the row, with row 1 at the top: code 52 is file 5, row 2,
// which is cell 8 * 2 + 5 - 9 = 12.
int fileOf(int code)
{
    return code / 10;
}

int rowOf(int code)
{
    return code % 10;
}

Verdict allowedIf(bool allowed)
{
    Verdict v;
    v.allowed = allowed;
    return v;
}

} // namespace

bool sameSide(const Occupant& a, const Occupant& b)
{
    return a && b && a->side == b->side;
}

// The source is tested first, so it reads empty even when the board still holds the piece there.
// Path scans that start on the source depend on this.
const Occupant& MoveQuestion::pieceOn(int cell) const
{
    if (cell == from)
        return kNoPiece;
    if (cell == kHand)
        return mover.piece;
    return board.at(cell).piece;
}

int MoveQuestion::codeOf(int cell) const
{
    return cell == kHand ? mover.gridCode : board.at(cell).gridCode;
}

Verdict rookMove(const MoveQuestion& q)
{
    if (sameSide(q.pieceOn(q.to), q.mover.piece))
        return Verdict::refused();
    const int s = q.codeOf(q.from);
    const int t = q.codeOf(q.to);
    int step;
    if (fileOf(s) == fileOf(t))
        step = q.to < q.from ? -8 : 8;
    else if (rowOf(s) == rowOf(t))
        step = q.to < q.from ? -1 : 1;
    else
        return Verdict::refused();
    // Visits the cells strictly between the two ends. From 56 to 32 the step is -8 and cells 48
    // and 40 are looked at; neighbouring cells give no pass at all.
    for (int i = q.from + step; step > 0 ? i <= q.to - step : i >= q.to - step; i += step)
        if (q.pieceOn(i))
            return Verdict::refused();
    return allowedIf(true);
}

// One diagonal step changes the grid code by 11 (file and row both grow) or by 9 (file grows, row
// shrinks). From 31 to 64 the difference is 33, so the step is 11 and codes 42 and 53 must be
// empty.
Verdict bishopMove(const MoveQuestion& q)
{
    if (sameSide(q.mover.piece, q.pieceOn(q.to)))
        return Verdict::refused();
    const int s = q.codeOf(q.from);
    const int t = q.codeOf(q.to);
    const int d = std::abs(t - s);
    if (d % 11 != 0 && d % 9 != 0)
        return Verdict::refused();
    const int dir = fileOf(s) < fileOf(t) ? 1 : -1;
    const int step = dir * (d % 9 == 0 ? 9 : 11);
    const int end = t - step;
    for (int c = s + step;; c += step) {
        if (step > 0 ? c > end : c < end)
            return allowedIf(true);
        // Codes off the grid map outside the array; this refuses differences such as 27 (two
        // files and seven rows) that are multiples of 9 without being diagonal.
        const int i = 8 * rowOf(c) + fileOf(c) - 9;
        // From code 11 to 38 the first step lands on 20, row 0, which maps to -7 and is refused.
        if (i < 0 || i > 63)
            return Verdict::refused();
        if (q.pieceOn(i))
            return Verdict::refused();
    }
}

Verdict queenMove(const MoveQuestion& q)
{
    // Neither part sets more than `allowed`, so nothing is lost by keeping just that.
    return allowedIf(bishopMove(q).allowed || rookMove(q).allowed);
}

Verdict knightMove(const MoveQuestion& q)
{
    if (sameSide(q.mover.piece, q.pieceOn(q.to)))
        return Verdict::refused();
    const int d = std::abs(q.mover.gridCode - q.codeOf(q.to));
    // One file and two rows give 10 - 2 = 8 or 10 + 2 = 12; two files and one row give 19 or 21.
    // With rows 1 to 8 no other pair of cells has these differences.
    return allowedIf(d == 8 || d == 12 || d == 19 || d == 21);
}

Verdict kingMove(const MoveQuestion& q)
{
    const int s = q.mover.gridCode;
    const int t = q.codeOf(q.to);
    const int df = fileOf(s) - fileOf(t);
    if (std::abs(df) != 2) {
        const bool near = std::abs(df) < 2 && std::abs(rowOf(s) - rowOf(t)) < 2;
        return allowedIf(near && !sameSide(q.mover.piece, q.pieceOn(q.to)));
    }

    const int dir = q.to > q.from ? 1 : -1;
    // The rook stands one cell beyond a target on file 7 or 2, otherwise two. From cell 60, target
    // 62 looks for the rook on 63 and target 58 on 56.
    const int reach = fileOf(t) == 7 || fileOf(t) == 2 ? 1 : 2;
    const int r = q.to + dir * reach;
    if (r < 0 || r >= kCellCount)
        return Verdict::refused();
    // A rook of either side will do: the rules do not look at colours here.
    const Occupant& rook = q.pieceOn(r);
    if (!rook || rook->kind != PieceKind::Rook)
        return Verdict::refused();
    // Starts on the source, which reads empty, and stops before the rook, so the target itself
    // must be empty too.
    for (int i = q.from; i != r; i += dir)
        if (q.pieceOn(i))
            return Verdict::refused();

    Verdict v = allowedIf(true);
    v.castling = reach == 2 ? Castling::Long : Castling::Short;
    v.rookFrom = r;
    // The rook lands on the cell the king passed over: 61 for target 62, 59 for target 58.
    v.rookTo = q.to - dir;
    return v;
}

Verdict pawnMove(const MoveQuestion& q)
{
    if (sameSide(q.mover.piece, q.pieceOn(q.to)))
        return Verdict::refused();
    const int s = q.mover.gridCode;
    const int t = q.codeOf(q.to);
    const int d = std::abs(s - t);
    const bool black = q.mover.piece->side == Side::Black;

    if (d == 1 || d == 2) {
        // Rows count from the top, so White's pawns move to smaller codes and Black's to larger
        // ones.
        if ((black && t < s) || (!black && t > s))
            return Verdict::refused();
        if (q.pieceOn(q.to))
            return Verdict::refused();
        if (d == 1)
            return allowedIf(true);
        // The direction has been checked, so the colour need not be: a White pawn on row 2 has no
        // cell two rows further on.
        if (rowOf(s) == 7 || rowOf(s) == 2) {
            Verdict v = allowedIf(true);
            v.doubleStepSquare = q.to;
            return v;
        }
        return Verdict::refused();
    }
    if (d == 9 || d == 11) {
        if ((black && rowOf(t) < rowOf(s)) || (!black && rowOf(t) > rowOf(s)))
            return Verdict::refused();
        // A piece here belongs to the opponent, since one's own was refused at the start.
        if (q.pieceOn(q.to))
            return allowedIf(true);
        // The stored square is where the double step landed, not the cell it skipped. A pawn on 28
        // going to 19 can thus take the pawn on 27, its neighbour by number.
        const int ep = q.enPassantSquare;
        if (std::abs(ep - q.from) == 1 && ep >= 0 && ep < 64) {
            Verdict v = allowedIf(true);
            v.enPassantTaken = ep;
            return v;
        }
        return Verdict::refused();
    }
    return Verdict::refused();
}

bool promotionDue(const Occupant& piece, int cell)
{
    // The upper bound keeps the spare cell 65 from counting as an edge cell.
    const bool edgeRow = cell <= 7 || (cell >= 56 && cell <= 63);
    return edgeRow && piece && piece->kind == PieceKind::Pawn;
}

namespace {

Verdict byKind(PieceKind kind, const MoveQuestion& q)
{
    switch (kind) {
    case PieceKind::Rook:
        return rookMove(q);
    case PieceKind::Bishop:
        return bishopMove(q);
    case PieceKind::Queen:
        return queenMove(q);
    case PieceKind::Knight:
        return knightMove(q);
    case PieceKind::King:
        return kingMove(q);
    case PieceKind::Pawn:
        return pawnMove(q);
    }
    // The switch has no default label, which lets a compiler warn when a new kind lacks a case.
    return Verdict::refused();
}

} // namespace

Verdict judge(const Board& board, int enPassantSquare, const BoardCell& mover, Gesture gesture)
{
    Q_ASSERT(gesture.from >= 0 && gesture.from < 64 && isSquareImage(gesture.to));
    // The question holds a reference to the board and must not outlive this call.
    const MoveQuestion q{board, mover, gesture.from, gesture.to, enPassantSquare};
    // An empty hand (a drop that no pick-up began) has no rule to obey.
    Verdict v = mover.piece ? byKind(mover.piece->kind, q) : allowedIf(true);
    v.promotion = v.allowed && promotionDue(mover.piece, gesture.to);
    return v;
}

Verdict judge(const Game& game, Gesture gesture)
{
    // The piece is still on its cell here; `pieceOn` hides it from the rules.
    return judge(game.board, game.enPassantSquare, game.board.at(gesture.from), gesture);
}

} // namespace zugpost
