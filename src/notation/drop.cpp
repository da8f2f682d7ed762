#include "notation/drop.h"

#include "core/board_setup.h"
#include "notation/move_list.h"
#include "notation/pickup.h"
#include "notation/record.h"
#include "rules/chess.h"

namespace zugpost {

namespace {

// The square of the last double step is open to the very next move and closed after it. A
// double step that answers a double step opens its own square, so that the en passant capture
// it allows can be entered.
void expireEnPassant(Game& g, int squareBefore)
{
    const bool doubleStep = g.enPassantSquare != 0 && g.enPassantSquare != squareBefore;
    if (doubleStep || (g.enPassantSquare != 0 && g.enPassantAge == 0)) {
        g.enPassantAge = 1;
    } else if (g.enPassantAge == 1) {
        g.enPassantSquare = 0;
        g.enPassantAge = 0;
    }
}

// The pieces a pawn may become.
bool isPromotionKind(PieceKind kind)
{
    switch (kind) {
    case PieceKind::Queen:
    case PieceKind::Rook:
    case PieceKind::Bishop:
    case PieceKind::Knight:
        return true;
    case PieceKind::King:
    case PieceKind::Pawn:
        return false;
    }
    return false;
}

void promote(Context& cx, int c, Side side, bool recorded)
{
    Game& g = cx.game;
    const Piece queen{side, PieceKind::Queen};
    Piece becomes = queen;
    if (g.replaying) {
        const bool rowExists = g.replayRow >= 1 && g.replayRow <= g.upperBound();
        const std::optional<Piece> recordedPiece =
            rowExists ? g.moves[g.replayRow].of(side).promotion : std::nullopt;
        if (recordedPiece && recordedPiece->side == side && isPromotionKind(recordedPiece->kind))
            becomes = *recordedPiece;
        else
            g.replayPromotionDamaged = true;
    } else {
        // The pawn is put down first, so that the board does not show the taken piece while
        // the player chooses. A typed move names its piece; otherwise the player picks one.
        cx.screen.sq[c].picture = cx.screen.sq[kHand].picture;
        g.board[c].piece = g.board[kHand].piece;
        const PieceKind chosen = g.typedPromotion ? *g.typedPromotion : cx.shell.askPromotion(side);
        g.typedPromotion.reset();
        if (isPromotionKind(chosen))
            becomes = Piece{side, chosen};
    }
    setCell(cx, c, becomes);
    if (recorded)
        g.moves.last().of(side).promotion = becomes;
}

// A move the movement rules allow but chess does not is made only when the player says so. The
// piece is shown on its target while the question is open.
bool chessConsents(Context& cx, const ChessPosition& before, int target)
{
    const Game& g = cx.game;
    const ChessMove move{qint16(g.dragFrom), qint16(target),
                         promotionDue(g.board[kHand].piece, target)
                             ? std::optional<PieceKind>(PieceKind::Queen)
                             : std::nullopt};
    const ChessJudgement verdict = judgeMove(before, move);
    if (verdict.legal)
        return true;
    Occupant& shown = cx.screen.sq[target].picture;
    const Occupant underneath = shown;
    shown = cx.screen.sq[kHand].picture;
    const MsgAnswer answer =
        cx.shell.messageBox(QStringLiteral("This move is not allowed in chess: %1. Make it anyway?")
                                .arg(verdict.reason),
                            MsgIcon::Question, MsgButtons::YesNoDefaultNo);
    shown = underneath;
    return answer == MsgAnswer::Yes;
}

// A move that gives check gets its mark, as if the check button had been pressed.
void markCheckGiven(Context& cx)
{
    const Game& g = cx.game;
    if (!inCheck(chessPositionOf(g), g.sideToMove))
        return;
    const QString& last = g.moves.last().of(opponentOf(g.sideToMove)).notation;
    if (!last.trimmed().endsWith(u'+'))
        toggleCheckMark(cx);
}

} // namespace

void applyVerdict(Context& cx, const Verdict& verdict)
{
    Game& g = cx.game;
    if (verdict.castling != Castling::None) {
        const Occupant rook = g.board[verdict.rookFrom].piece;
        setCell(cx, verdict.rookTo, rook);
        setCell(cx, verdict.rookFrom, std::nullopt);
        (verdict.castling == Castling::Long ? g.castleLong : g.castleShort) = true;
    }
    if (verdict.enPassantTaken >= 0) {
        setCell(cx, verdict.enPassantTaken, std::nullopt);
        g.enPassantCapture = true;
    }
    if (verdict.doubleStepSquare >= 0)
        g.enPassantSquare = verdict.doubleStepSquare;
}

void glbDragDrop(Context& cx, int target)
{
    Game& g = cx.game;
    int c = target;
    cx.shell.stopDragTimer();
    clearTargets(cx.screen);
    // The position before the move, for chess's word on it; a replay never asks.
    const std::optional<ChessPosition> before =
        g.replaying || !g.pieceInHand ? std::nullopt : std::optional(chessPositionOf(g));
    g.pieceInHand = false;
    if (!isSquareImage(c))
        c = g.dragFrom;

    bool recorded = false;
    if (g.dragFrom != kSpare && g.dragFrom != c) {
        const int squareBefore = g.enPassantSquare;
        const Verdict verdict = judge(g.board, g.enPassantSquare, g.board[kHand], {g.dragFrom, c});
        if (verdict.allowed && (!before || chessConsents(cx, *before, c))) {
            applyVerdict(cx, verdict);
            expireEnPassant(g, squareBefore);
            if (!g.replaying) {
                addmove(cx, g.dragFrom, c);
                recorded = true;
            }
            g.sideToMove = opponentOf(g.sideToMove);
            g.gameModified = true;
        } else {
            c = g.dragFrom;
        }
    }

    const Occupant& mover = g.board[kHand].piece;
    if (promotionDue(mover, c)) {
        promote(cx, c, mover->side, recorded);
    } else {
        cx.screen.sq[c].picture = cx.screen.sq[kHand].picture;
        g.board[c].piece = g.board[kHand].piece;
    }
    g.typedPromotion.reset();
    if (recorded)
        markCheckGiven(cx);
}

void mouseRelease(Context& cx, int pressed, int target)
{
    const bool liveDrag = pressed >= 0 && cx.screen.dragImage == pressed;
    glbMouseUp(cx, pressed);
    if (liveDrag && isSquareImage(target))
        glbDragDrop(cx, target);
}

} // namespace zugpost
