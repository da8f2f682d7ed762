#include "rules/judge.h"

#include <cstdlib>

namespace zugpost {

namespace {

const QString kNoPiece;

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

qint16 IsBlackPiece(const QString& letter)
{
    static const QStringList black{"p", "r", "b", "q", "k", "n"};
    return black.contains(letter) ? 1 : 0;
}

bool SameColour(const QString& a, const QString& b)
{
    static const QStringList white{"K", "Q", "R", "B", "N", "P"};
    static const QStringList black{"k", "q", "r", "b", "n", "p"};
    const bool bothWhite = white.contains(a) && white.contains(b);
    const bool bothBlack = black.contains(a) && black.contains(b);
    return bothWhite || bothBlack;
}

const QString& MoveQuestion::letterOn(int cell) const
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

Verdict RookMove(const MoveQuestion& q)
{
    if (SameColour(q.letterOn(q.to), q.mover.piece))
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
    for (int i = q.from + step; step > 0 ? i <= q.to - step : i >= q.to - step; i += step)
        if (!q.letterOn(i).isEmpty())
            return Verdict::refused();
    return allowedIf(true);
}

Verdict BishopMove(const MoveQuestion& q)
{
    if (SameColour(q.mover.piece, q.letterOn(q.to)))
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
        if (i < 0 || i > 63)
            return Verdict::refused();
        if (!q.letterOn(i).isEmpty())
            return Verdict::refused();
    }
}

Verdict QueenMove(const MoveQuestion& q)
{
    return allowedIf(BishopMove(q).allowed || RookMove(q).allowed);
}

Verdict KnightMove(const MoveQuestion& q)
{
    if (SameColour(q.mover.piece, q.letterOn(q.to)))
        return Verdict::refused();
    const int d = std::abs(q.mover.gridCode - q.codeOf(q.to));
    return allowedIf(d == 8 || d == 12 || d == 19 || d == 21);
}

Verdict KingMove(const MoveQuestion& q)
{
    const int s = q.mover.gridCode;
    const int t = q.codeOf(q.to);
    const int df = fileOf(s) - fileOf(t);
    if (std::abs(df) != 2) {
        const bool near = std::abs(df) < 2 && std::abs(rowOf(s) - rowOf(t)) < 2;
        return allowedIf(near && !SameColour(q.mover.piece, q.letterOn(q.to)));
    }

    const int dir = q.to > q.from ? 1 : -1;
    const int reach = fileOf(t) == 7 || fileOf(t) == 2 ? 1 : 2;
    const int r = q.to + dir * reach;
    if (r < 0 || r >= kCellCount)
        return Verdict::refused();
    if (q.letterOn(r).toUpper() != QLatin1String("R"))
        return Verdict::refused();
    for (int i = q.from; i != r; i += dir)
        if (!q.letterOn(i).isEmpty())
            return Verdict::refused();

    Verdict v = allowedIf(true);
    v.castling = reach == 2 ? Castling::Long : Castling::Short;
    v.rookFrom = qint16(r);
    v.rookTo = qint16(q.to - dir);
    return v;
}

Verdict PawnMove(const MoveQuestion& q)
{
    if (SameColour(q.mover.piece, q.letterOn(q.to)))
        return Verdict::refused();
    const int s = q.mover.gridCode;
    const int t = q.codeOf(q.to);
    const int d = std::abs(s - t);
    const qint16 colour = IsBlackPiece(q.mover.piece);

    if (d == 1 || d == 2) {
        if ((colour == 1 && t < s) || (colour == 0 && t > s))
            return Verdict::refused();
        if (!q.letterOn(q.to).isEmpty())
            return Verdict::refused();
        if (d == 1)
            return allowedIf(true);
        if (rowOf(s) == 7 || rowOf(s) == 2) {
            Verdict v = allowedIf(true);
            v.doubleStepSquare = q.to;
            return v;
        }
        return Verdict::refused();
    }
    if (d == 9 || d == 11) {
        if ((colour == 1 && rowOf(t) < rowOf(s)) || (colour == 0 && rowOf(t) > rowOf(s)))
            return Verdict::refused();
        if (!q.letterOn(q.to).isEmpty())
            return allowedIf(true);
        const qint16 ep = q.enPassantSquare;
        if (std::abs(ep - q.from) == 1 && ep >= 0 && ep < 64) {
            Verdict v = allowedIf(true);
            v.enPassantTaken = ep;
            return v;
        }
        return Verdict::refused();
    }
    return Verdict::refused();
}

bool promotionDue(const QString& letter, int cell)
{
    const bool edgeRow = cell <= 7 || (cell >= 56 && cell <= 63);
    return edgeRow && (letter == QLatin1String("P") || letter == QLatin1String("p"));
}

Verdict judge(const Board& board, qint16 enPassantSquare, const BoardCell& mover, Gesture gesture)
{
    const MoveQuestion q{board, mover, gesture.from, gesture.to, enPassantSquare};
    Verdict v;
    switch (mover.piece.size() == 1 ? mover.piece.at(0).toUpper().unicode() : 0) {
    case 'R':
        v = RookMove(q);
        break;
    case 'B':
        v = BishopMove(q);
        break;
    case 'Q':
        v = QueenMove(q);
        break;
    case 'N':
        v = KnightMove(q);
        break;
    case 'K':
        v = KingMove(q);
        break;
    case 'P':
        v = PawnMove(q);
        break;
    default:
        // A letter that is no piece (only a damaged record brings one) has no rule to obey.
        v = allowedIf(true);
        break;
    }
    v.promotion = v.allowed && promotionDue(mover.piece, gesture.to);
    return v;
}

Verdict judge(const Game& game, Gesture gesture)
{
    const bool lifted = game.pieceInHand && game.dragFrom == gesture.from;
    const BoardCell& mover = lifted ? game.board[kHand] : game.board.at(gesture.from);
    return judge(game.board, game.enPassantSquare, mover, gesture);
}

} // namespace zugpost
