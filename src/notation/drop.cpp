#include "notation/drop.h"

#include "core/board_setup.h"
#include "notation/pickup.h"
#include "notation/record.h"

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
        g.promotionPiece = cx.shell.askPromotion(white);
        if (!isMoversPiece(g.promotionPiece))
            g.promotionPiece = letters.left(1);
    }
    setCell(cx, c, g.promotionPiece);
    if (recorded)
        g.moves.last().half[half].promotion = g.promotionPiece;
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
    g.pieceInHand = false;
    if (!isSquareImage(c))
        c = g.dragFrom;

    bool recorded = false;
    if (g.dragFrom != kSpare && g.dragFrom != c) {
        const qint16 squareBefore = g.enPassantSquare;
        const Verdict verdict = judge(g.board, g.enPassantSquare, g.board[kHand], {g.dragFrom, c});
        if (verdict.allowed) {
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
        return;
    }
    cx.screen.sq[c].picture = cx.screen.sq[kHand].picture;
    g.board[c].piece = g.board[kHand].piece;
}

void mouseRelease(Context& cx, qint16 pressed, qint16 target)
{
    const bool liveDrag = pressed >= 0 && cx.screen.dragImage == pressed;
    glbMouseUp(cx, pressed);
    if (liveDrag && isSquareImage(target))
        glbDragDrop(cx, target);
}

} // namespace zugpost
