/*
 * Turns the piece held in the hand cell into a half-move of the game record and gives it its text.
 * recordMove runs while the target square still shows its old occupant, because captures are read
 * from there. completeNotation runs once the turn has passed to the opponent, since check, mate
 * and a promotion's new piece are settled only then.
 */
#include "notation/record.h"

#include "notation/move_list.h"
#include "rules/judge.h"
#include "rules/san.h"

namespace zugpost {

// Finds the first equal piece that could also reach `to` and returns what sets `from` apart from
// it: the file if that differs, else the rank. With knights on b1 and f3, b1 to d2 gives "b"; with
// knights on g1 and g5, g1 to f3 gives "1".
QString disambiguation(const Game& game, int from, int to)
{
    const Occupant mover = game.board[kHand].piece;
    // The moving piece still blocks lines from its source square while we ask.
    Board board = game.board;
    board[from].piece = mover;
    int rival = -1;
    for (int i = 0; i < 64 && rival < 0; ++i) {
        if (i == from || i == to || board[i].piece != mover)
            continue;
        // Another king's castling is no rival move: it could never stand on `to` by one.
        const Verdict v = judge(board, game.enPassantSquare, board[i], {i, to});
        if (v.allowed && v.castling == Castling::None)
            rival = i;
    }
    if (rival < 0)
        return QString();
    if (fileLetter(from) != fileLetter(rival))
        return QString(fileLetter(from));
    if (rankDigit(from) != rankDigit(rival))
        return QString::number(rankDigit(from));
    return squareName(from);
}

QString moveNotation(const Game& game, int from, int to, const Verdict& verdict, Notation style)
{
    const Occupant& mover = game.board[kHand].piece;
    // Only the coordinate style keeps this start, castling included ("e1-g1"); the other branches
    // overwrite it.
    QString notation = squareName(from) + u'-';
    if (style == Notation::Coordinate) {
        notation += squareName(to);
    } else if (verdict.castling == Castling::Long) {
        notation = QStringLiteral("O-O-O");
    } else if (verdict.castling == Castling::Short) {
        notation = QStringLiteral("O-O");
    } else {
        const QString target = squareName(to);
        // The program's own algebraic writes an en passant capture as "d6en", standard
        // notation as the capture it is.
        const bool enPassant = verdict.enPassantTaken >= 0;
        // An en passant target square is empty, so the verdict must supply that capture: e5 to d6
        // becomes "exd6" in standard notation, "d6en" otherwise.
        const bool capture =
            game.board[to].piece.has_value() || (enPassant && style == Notation::Standard);
        if (mover && mover->kind == PieceKind::Pawn)
            notation = capture ? QString(fileLetter(from)) + u'x' + target : target;
        else
            notation = occupantText(mover).toUpper() + disambiguation(game, from, to) +
                       (capture ? QStringLiteral("x") : QString()) + target;
        if (enPassant && style != Notation::Standard)
            notation += QStringLiteral("en");
    }
    return notation;
}

void recordMove(Context& cx, int from, int to, const Verdict& verdict)
{
    Q_ASSERT(from >= 0 && from < 64 && isSquareImage(to) && cx.game.board[kHand].piece);
    Game& g = cx.game;
    QVector<MoveRow>& moves = g.record.moves;
    const Side side = g.sideToMove;
    // White opens a row after the last, Black fills the last. If Black moves first in an empty
    // record, r is raised to 1, as row 0 is unused, and White's half keeps -1 as its source.
    int r = side == Side::White ? g.record.upperBound() + 1 : g.record.upperBound();
    const bool newRow = side == Side::White || r < 1;
    if (r < 1)
        r = 1;
    moves.resize(r + 1);
    if (newRow) {
        moves[r] = MoveRow();
        for (HalfMove& h : moves[r].half)
            h.fromSquare = -1;
    }

    // Copies the half already in the row, so fields not set below keep their values.
    HalfMove h = moves[r].of(side);
    h.fromSquare = from;
    h.toSquare = to;
    h.piece = g.board[kHand].piece;
    h.captured = g.board[to].piece;
    // A half taken back may still hold that move's piece: this move is no promotion until the
    // pawn has become one.
    h.promotion.reset();
    h.madeAt = recordedTime(cx.shell.now());
    h.arrivedAt = QDateTime();
    h.notation = moveNotation(g, from, to, verdict, g.record.mailOptions.notationStyle);
    moves[r].of(side) = h;
    showLastMoveRow(cx);
}

void completeNotation(Context& cx, const ChessPosition& before)
{
    Game& g = cx.game;
    const Side mover = opponentOf(g.sideToMove);
    HalfMove& h = g.record.moves.last().of(mover);
    const ChessPosition after = chessPositionOf(g);
    if (g.record.mailOptions.notationStyle != Notation::Standard) {
        if (inCheck(after, g.sideToMove))
            toggleCheckMark(cx);
        return;
    }
    const ChessMove move{qint16(h.fromSquare), qint16(h.toSquare),
                         h.promotion ? std::optional(h.promotion->kind) : std::nullopt};
    // The movement rules can accept moves that chess refuses; those keep recordMove's text and
    // gain suffixes here, as "e8" becomes "e8=Q+".
    if (judgeMove(before, move).legal) {
        h.notation = san(before, move);
    } else {
        if (h.promotion)
            h.notation += u'=' + kindLetter(h.promotion->kind);
        // Mate is tested first, since a mated king is also in check.
        if (chessStatus(after) == ChessStatus::Checkmate)
            h.notation += u'#';
        else if (inCheck(after, g.sideToMove))
            h.notation += u'+';
    }
    showLastMoveRow(cx);
}

} // namespace zugpost
