/*
 * Carries out the drop of the piece held in the hand cell. `glbDragDrop` settles the target cell,
 * asks the movement rule for the hand's letter through `askRule`, and on success ages the en
 * passant square, records the move and passes the turn. The rules work on the live game, so an
 * accepted castling or en passant has already changed the board before the move is recorded. A
 * pawn that ends on an edge row is put down by `promote`, another piece by the last two lines of
 * `glbDragDrop`.
 */
#include "rules/drop.h"

#include "core/board_setup.h"
#include "notation/record.h"
#include "rules/movement.h"
#include "rules/pickup.h"

namespace zugpost {

namespace {

// Rook, bishop and queen get `dragFrom` as source and the hand as mover, while the other rules
// read letter and grid code from the hand itself. An empty hand or an unknown letter has no rule
// and is accepted.
qint16 askRule(Context& cx, qint16 c)
{
    Game& g = cx.game;
    const BoardCell hand = g.board[kHand];
    const QString letter = hand.piece.toUpper();
    if (letter == QLatin1String("R"))
        return RookMove(cx, c, g.dragFrom, hand);
    if (letter == QLatin1String("B"))
        return BishopMove(cx, c, g.dragFrom, hand);
    if (letter == QLatin1String("Q"))
        return QueenMove(cx, c, g.dragFrom, hand);
    if (letter == QLatin1String("N"))
        return KnightMove(cx, c, kHand);
    if (letter == QLatin1String("K"))
        return KingMove(cx, c, kHand);
    if (letter == QLatin1String("P"))
        return PawnMove(cx, c, kHand);
    return kTrue;
}

// The square of the last double step is open to the very next move and closed after it. A
// double step that answers a double step opens its own square, so that the en passant capture
// it allows can be entered.
void expireEnPassant(Game& g, qint16 squareBefore)
{
    // A double step shows as a changed square. Example: the square goes from 0 to 36, so the age
    // becomes 1; if the next move leaves 36 in place, the second branch resets both to 0.
    const bool doubleStep = g.enPassantSquare != 0 && g.enPassantSquare != squareBefore;
    if (doubleStep || (g.enPassantSquare != 0 && g.enPassantAge == 0)) {
        g.enPassantAge = 1;
    } else if (g.enPassantAge == 1) {
        g.enPassantSquare = 0;
        g.enPassantAge = 0;
    }
}

bool isEdgeRow(int c)
{
    return c <= 7 || (c >= 56 && c <= 63);
}

void promote(Context& cx, qint16 c, bool white, bool recorded)
{
    Game& g = cx.game;
    const int half = white ? 0 : 1;
    const QString letters = white ? QStringLiteral("QRBN") : QStringLiteral("qrbn");
    // The size test is needed because `contains` looks for a substring: an empty text or "QR"
    // would pass without it.
    const auto isMoversPiece = [&letters](const QString& l) {
        return l.size() == 1 && letters.contains(l);
    };

    if (g.replaying == kTrue) {
        // Replay rows start at 1. A missing row or a letter that is not the mover's falls back to
        // the queen and sets the damage flag.
        const bool rowExists = g.replayRow >= 1 && g.replayRow <= g.upperBound();
        g.promotionPiece = rowExists ? g.moves[g.replayRow].half[half].promotion : QString();
        if (!isMoversPiece(g.promotionPiece)) {
            g.promotionPiece = letters.left(1);
            g.replayPromotionDamaged = true;
        }
    } else {
        // The dialog shows the mover's pieces: upper case for a non-zero argument.
        g.promotionPiece = cx.shell.askPromotion(white ? 1 : 0);
        if (!isMoversPiece(g.promotionPiece))
            g.promotionPiece = letters.left(1);
    }
    setCell(cx, c, g.promotionPiece);
    // Without a recorded move, the last row belongs to some other move and must not be written.
    if (recorded)
        g.moves.last().half[half].promotion = g.promotionPiece;
}

} // namespace

void glbDragDrop(Context& cx, qint16 target)
{
    Game& g = cx.game;
    qint16 c = target;
    cx.shell.stopDragTimer();
    g.pieceInHand = false;
    // A target that is no square image turns into a drop on the source, which skips the rule
    // below.
    if (!isSquareImage(c))
        c = g.dragFrom;

    bool recorded = false;
    if (g.dragFrom != kSpare && g.dragFrom != c) {
        // Read before the rule runs, because `PawnMove` overwrites the square on a double step.
        const qint16 squareBefore = g.enPassantSquare;
        if (askRule(cx, c) == kTrue) {
            expireEnPassant(g, squareBefore);
            if (g.replaying != kTrue) {
                addmove(cx, g.dragFrom, c);
                recorded = true;
            }
            g.sideToMove = g.sideToMove == 0 ? 1 : 0;
            g.gameModified = kTrue;
        } else {
            c = g.dragFrom;
        }
    }

    const QString& letter = g.board[kHand].piece;
    if (isEdgeRow(c) && (letter == QLatin1String("P") || letter == QLatin1String("p"))) {
        promote(cx, c, letter == QLatin1String("P"), recorded);
        // `promote` has filled the cell; going on would put the pawn back over the new piece.
        return;
    }
    cx.screen.sq[c].picture = cx.screen.sq[kHand].picture;
    g.board[c].piece = g.board[kHand].piece;
}

} // namespace zugpost
