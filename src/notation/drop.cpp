#include "notation/drop.h"

#include "core/board_setup.h"
#include "notation/endings.h"
#include "notation/marks.h"
#include "notation/move_list.h"
#include "notation/pickup.h"
#include "notation/record.h"
#include "rules/chess.h"

#include <QCoreApplication>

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

void promote(Context& cx, int c, Side side, bool recorded, std::optional<PieceKind> named)
{
    Game& g = cx.game;
    GameRecord& record = g.record;
    Replay& replay = cx.interaction.replay;
    Piece becomes{side, PieceKind::Queen};
    if (replay.running) {
        const bool rowExists = replay.row >= 1 && replay.row <= record.upperBound();
        const std::optional<Piece> recordedPiece =
            rowExists ? record.moves[replay.row].of(side).promotion : std::nullopt;
        if (recordedPiece && recordedPiece->side == side && isPromotionKind(recordedPiece->kind))
            becomes = *recordedPiece;
        else
            replay.promotionDamaged = true;
    } else {
        // The pawn is put down first, so that the board does not show the taken piece while
        // the player chooses. A typed move names its piece; otherwise the player picks one.
        cx.screen.pictures[c] = cx.screen.pictures[kHand];
        g.board[c].piece = g.board[kHand].piece;
        const PieceKind chosen = named ? *named : cx.shell.askPromotion(side, c);
        if (isPromotionKind(chosen))
            becomes = Piece{side, chosen};
    }
    setCell(cx, c, becomes);
    if (recorded)
        record.moves.last().of(side).promotion = becomes;
}

// A move the movement rules allow but chess does not is made only when the player says so. The
// piece is shown on its target while the question is open.
bool chessConsents(Context& cx, const ChessPosition& before, int target)
{
    const Game& g = cx.game;
    const ChessMove move{qint16(cx.interaction.hand.from), qint16(target),
                         promotionDue(g.board[kHand].piece, target)
                             ? std::optional<PieceKind>(PieceKind::Queen)
                             : std::nullopt};
    const ChessJudgement verdict = judgeMove(before, move);
    if (verdict.legal)
        return true;
    Occupant& shown = cx.screen.pictures[target];
    const Occupant underneath = shown;
    shown = cx.screen.pictures[kHand];
    const MsgAnswer answer = cx.shell.messageBox(
        QCoreApplication::translate("Notation",
                                    "This move breaks the rules of chess: %1. Make it anyway?")
            .arg(verdict.reason),
        MsgIcon::Question, MsgButtons::YesNoDefaultNo);
    shown = underneath;
    return answer == MsgAnswer::Yes;
}

} // namespace

void applyVerdict(Context& cx, const Verdict& verdict)
{
    Game& g = cx.game;
    if (verdict.castling != Castling::None) {
        const Occupant rook = g.board[verdict.rookFrom].piece;
        setCell(cx, verdict.rookTo, rook);
        setCell(cx, verdict.rookFrom, std::nullopt);
    }
    if (verdict.enPassantTaken >= 0)
        setCell(cx, verdict.enPassantTaken, std::nullopt);
    if (verdict.doubleStepSquare >= 0)
        g.enPassantSquare = verdict.doubleStepSquare;
}

void dropPiece(Context& cx, int target, std::optional<PieceKind> promotion)
{
    Game& g = cx.game;
    Hand& hand = cx.interaction.hand;
    const bool replaying = cx.interaction.replay.running;
    const int from = hand.from;
    int c = target;
    cx.shell.stopDragTimer();
    clearTargets(cx.screen);
    cx.screen.marks.heldFrom = -1;
    // The position before the move, for chess's word on it and for the notation; a replay
    // neither asks nor records.
    const std::optional<ChessPosition> before =
        replaying ? std::nullopt : std::optional(chessPositionOf(g, hand));
    const bool asksChess = before && hand.holding;
    hand.holding = false;
    if (!isSquareImage(c))
        c = from;

    bool recorded = false;
    if (from != kSpare && from != c) {
        const int squareBefore = g.enPassantSquare;
        const Verdict verdict = judge(g.board, g.enPassantSquare, g.board[kHand], {from, c});
        if (verdict.allowed &&
            (!asksChess || (mayMoveInFinishedGame(cx) && chessConsents(cx, *before, c)))) {
            if (c == kSpare)
                g.positionsKnown = false;
            else if (g.positionsKnown)
                g.positionsBefore.append(positionBefore(g, from));
            applyVerdict(cx, verdict);
            expireEnPassant(g, squareBefore);
            if (!replaying) {
                recordMove(cx, from, c, verdict);
                recorded = true;
            }
            g.sideToMove = opponentOf(g.sideToMove);
            g.gameModified = true;
        } else {
            c = from;
        }
    } else if (from == kSpare && c != from) {
        g.positionsKnown = false; // a piece from the spare square is put down unrecorded
    }

    const Occupant& mover = g.board[kHand].piece;
    if (promotionDue(mover, c)) {
        promote(cx, c, mover->side, recorded, promotion);
    } else {
        cx.screen.pictures[c] = cx.screen.pictures[kHand];
        g.board[c].piece = g.board[kHand].piece;
    }
    if (recorded) {
        completeNotation(cx, *before);
        settleAfterMove(cx);
    }
    // A replay marks the board once, at its end.
    if (!replaying)
        markLastMoveAndCheck(cx);
}

void mouseRelease(Context& cx, int pressed, int target, std::optional<PieceKind> promotion)
{
    const bool liveDrag = pressed >= 0 && cx.screen.dragImage == pressed;
    endDrag(cx, pressed);
    if (liveDrag && isSquareImage(target))
        dropPiece(cx, target, promotion);
}

} // namespace zugpost
