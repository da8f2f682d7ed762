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
void expireEnPassant(Game& g, qint16 squareBefore)
{
    const bool doubleStep = g.enPassantSquare != 0 && g.enPassantSquare != squareBefore;
    if (doubleStep || (g.enPassantSquare != 0 && g.enPassantAge == 0)) {
        g.enPassantAge = 1;
    } else if (g.enPassantAge == 1) {
        g.enPassantSquare = 0;
        g.enPassantAge = 0;
    }
}

void promote(Context& cx, qint16 c, bool white, bool recorded)
{
    Game& g = cx.game;
    const int half = white ? 0 : 1;
    const QString letters = white ? QStringLiteral("QRBN") : QStringLiteral("qrbn");
    const auto isMoversPiece = [&letters](const QString& l) {
        return l.size() == 1 && letters.contains(l);
    };

    if (g.replaying) {
        const bool rowExists = g.replayRow >= 1 && g.replayRow <= g.upperBound();
        g.promotionPiece = rowExists ? g.moves[g.replayRow].half[half].promotion : QString();
        if (!isMoversPiece(g.promotionPiece)) {
            g.promotionPiece = letters.left(1);
            g.replayPromotionDamaged = true;
        }
    } else {
        // The pawn is put down first, so that the board does not show the taken piece while
        // the player chooses. A typed move names its piece; otherwise the player picks one.
        cx.screen.sq[c].picture = cx.screen.sq[kHand].picture;
        g.board[c].piece = g.board[kHand].piece;
        g.promotionPiece = !g.typedPromotion.isEmpty()
                               ? (white ? g.typedPromotion.toUpper() : g.typedPromotion.toLower())
                               : cx.shell.askPromotion(white);
        g.typedPromotion.clear();
        if (!isMoversPiece(g.promotionPiece))
            g.promotionPiece = letters.left(1);
    }
    setCell(cx, c, g.promotionPiece);
    if (recorded)
        g.moves.last().half[half].promotion = g.promotionPiece;
}

// A move the movement rules allow but chess does not is made only when the player says so. The
// piece is shown on its target while the question is open.
bool chessConsents(Context& cx, const ChessPosition& before, qint16 target)
{
    const Game& g = cx.game;
    const QString& letter = g.board[kHand].piece;
    const ChessMove move{g.dragFrom, target, promotionDue(letter, target) ? QChar(u'Q') : QChar()};
    const ChessJudgement verdict = judgeMove(before, move);
    if (verdict.legal)
        return true;
    QString& shown = cx.screen.sq[target].picture;
    const QString underneath = shown;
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
    const QString& last = g.moves.last().half[g.sideToMove == 0 ? 1 : 0].notation;
    if (!last.trimmed().endsWith(u'+'))
        toggleCheckMark(cx);
}

} // namespace

void applyVerdict(Context& cx, const Verdict& verdict)
{
    Game& g = cx.game;
    if (verdict.castling != Castling::None) {
        const QString rook = g.board[verdict.rookFrom].piece;
        setCell(cx, verdict.rookTo, rook);
        setCell(cx, verdict.rookFrom, QString());
        (verdict.castling == Castling::Long ? g.castleLong : g.castleShort) = true;
    }
    if (verdict.enPassantTaken >= 0) {
        setCell(cx, verdict.enPassantTaken, QString());
        g.enPassantCapture = true;
    }
    if (verdict.doubleStepSquare >= 0)
        g.enPassantSquare = verdict.doubleStepSquare;
}

void glbDragDrop(Context& cx, qint16 target)
{
    Game& g = cx.game;
    qint16 c = target;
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
        const qint16 squareBefore = g.enPassantSquare;
        const Verdict verdict = judge(g.board, g.enPassantSquare, g.board[kHand], {g.dragFrom, c});
        if (verdict.allowed && (!before || chessConsents(cx, *before, c))) {
            applyVerdict(cx, verdict);
            expireEnPassant(g, squareBefore);
            if (!g.replaying) {
                addmove(cx, g.dragFrom, c);
                recorded = true;
            }
            g.sideToMove = g.sideToMove == 0 ? 1 : 0;
            g.gameModified = true;
        } else {
            c = g.dragFrom;
        }
    }

    const QString& letter = g.board[kHand].piece;
    if (promotionDue(letter, c)) {
        promote(cx, c, letter == QLatin1String("P"), recorded);
    } else {
        cx.screen.sq[c].picture = cx.screen.sq[kHand].picture;
        g.board[c].piece = g.board[kHand].piece;
    }
    g.typedPromotion.clear();
    if (recorded)
        markCheckGiven(cx);
}

void mouseRelease(Context& cx, qint16 pressed, qint16 target)
{
    const bool liveDrag = pressed >= 0 && cx.screen.dragImage == pressed;
    glbMouseUp(cx, pressed);
    if (liveDrag && isSquareImage(target))
        glbDragDrop(cx, target);
}

} // namespace zugpost
