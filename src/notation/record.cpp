#include "notation/record.h"

#include "notation/move_list.h"
#include "rules/movement.h"

namespace zugpost {

namespace {

// Would the piece on `source` reach `to`? Asked on copies, so that the king's and the pawn's
// side effects (a castling rook, an en passant square) never touch the real game.
bool couldReach(const Context& cx, int source, qint16 to)
{
    Game game = cx.game;
    Screen screen = cx.screen;
    Context probe{game, screen, cx.shell};
    const qint16 i = qint16(source);
    const QString letter = game.board[i].piece.toUpper();
    qint16 answer = kFalse;
    if (letter == QLatin1String("R"))
        answer = RookMove(probe, to, i, game.board[i]);
    else if (letter == QLatin1String("B"))
        answer = BishopMove(probe, to, i, game.board[i]);
    else if (letter == QLatin1String("Q"))
        answer = QueenMove(probe, to, i, game.board[i]);
    else if (letter == QLatin1String("N"))
        answer = KnightMove(probe, to, i);
    else if (letter == QLatin1String("K"))
        answer = KingMove(probe, to, i);
    else if (letter == QLatin1String("P"))
        answer = PawnMove(probe, to, i);
    return answer == kTrue;
}

} // namespace

QString SpecificLocation(Context& cx, qint16 from, qint16 to)
{
    const QString mover = cx.game.board[kHand].piece;
    int rival = -1;
    for (int i = 0; i < 64 && rival < 0; ++i) {
        if (i == from || i == to || cx.game.board[i].piece != mover)
            continue;
        // The moving piece still blocks lines from its source square while we ask.
        const QString before = cx.game.board[from].piece;
        cx.game.board[from].piece = mover;
        if (couldReach(cx, i, to))
            rival = i;
        cx.game.board[from].piece = before;
    }
    if (rival < 0)
        return QString();
    if (fileLetter(from) != fileLetter(rival))
        return QString(fileLetter(from));
    if (rankDigit(from) != rankDigit(rival))
        return QString::number(rankDigit(from));
    return squareName(from);
}

void addmove(Context& cx, qint16 from, qint16 to)
{
    Game& g = cx.game;
    const int side = g.sideToMove == 0 ? 0 : 1;
    int r = side == 0 ? g.upperBound() + 1 : g.upperBound();
    const bool newRow = side == 0 || r < 1;
    if (r < 1)
        r = 1;
    g.moves.resize(r + 1);
    if (newRow) {
        g.moves[r] = MoveRow();
        for (HalfMove& h : g.moves[r].half) {
            h.fromSquare = -1;
            h.promotion = QStringLiteral("False");
        }
    }

    HalfMove h = g.moves[r].half[side];
    h.fromSquare = from;
    h.toSquare = to;
    h.piece = g.board[kHand].piece;
    h.captured = g.board[to].piece;

    QString notation = squareName(from) + u'-';
    if (g.notationStyle == 1) {
        notation += squareName(to);
    } else if (g.castleLong == kTrue) {
        notation = QStringLiteral("O-O-O");
        g.castleLong = kFalse;
    } else if (g.castleShort == kTrue) {
        notation = QStringLiteral("O-O");
        g.castleShort = kFalse;
    } else {
        const QString piece = h.piece.toUpper();
        const QString target = squareName(to);
        const bool capture = !h.captured.isEmpty();
        if (piece == QLatin1String("P"))
            notation = capture ? QString(fileLetter(from)) + u'x' + target : target;
        else
            notation = piece + SpecificLocation(cx, from, to) +
                       (capture ? QStringLiteral("x") : QString()) + target;
        if (g.enPassantCapture == kTrue) {
            notation += QStringLiteral("en");
            g.enPassantCapture = kFalse;
        }
    }
    h.notation = notation;
    g.moves[r].half[side] = h;
    DrawMoveList(cx);
}

} // namespace zugpost
