#include "notation/replay.h"

#include "core/board_setup.h"
#include "core/report_error.h"
#include "notation/drop.h"
#include "notation/endings.h"
#include "notation/marks.h"
#include "notation/move_list.h"
#include "notation/pickup.h"
#include "rules/judge.h"

#include <QCoreApplication>

namespace zugpost {

namespace {

// Re-makes one recorded half-move; false when the record cannot be made on this board.
bool replayHalfMove(Context& cx, const HalfMove& h)
{
    Game& g = cx.game;
    const int from = h.fromSquare;
    if (from < 0 || from > 63 || !isSquareImage(h.toSquare))
        return false;
    const Occupant& piece = g.board[from].piece;
    if (!piece || piece->side != g.sideToMove)
        return false;
    const Side side = g.sideToMove;
    pickUp(cx, from);
    dropPiece(cx, h.toSquare);
    return g.sideToMove != side;
}

QString moveName(int row, int side, const HalfMove& h)
{
    return QStringLiteral("%1. %2%3")
        .arg(row)
        .arg(side == 1 ? QStringLiteral("... ") : QString(), h.notation);
}

} // namespace

void replayGame(Context& cx)
{
    Game& g = cx.game;
    QVector<MoveRow>& moves = g.record.moves;
    Replay& replay = cx.interaction.replay;
    if (cx.interaction.hand.holding)
        putHeldPieceBack(cx);
    replay.running = true;
    replay.promotionDamaged = false;
    setUpBoard(cx);
    // Showing the game from Black's side counts as a change, as turning the board does.
    if (g.record.sidePlayed == Side::Black)
        g.gameModified = true;
    g.enPassantSquare = 0;
    g.enPassantAge = 0;

    QString failure;
    for (int i = 1; i <= g.record.upperBound() && failure.isEmpty(); ++i) {
        replay.row = i;
        const MoveRow row = moves.at(i); // read only: the record is copied only when cut
        if (!replayHalfMove(cx, row.half[0])) {
            failure =
                QCoreApplication::translate(
                    "Notation", "The recorded move %1 cannot be made; the game ends before it")
                    .arg(moveName(i, 0, row.half[0]));
            moves.resize(i);
            break;
        }
        if (row.half[1].fromSquare == -1) {
            if (i < g.record.upperBound()) {
                failure = QCoreApplication::translate(
                              "Notation", "The game record has no move for Black in move %1; "
                                          "the game ends there")
                              .arg(i);
                moves.resize(i + 1);
            }
            break;
        }
        if (!replayHalfMove(cx, row.half[1])) {
            failure =
                QCoreApplication::translate(
                    "Notation", "The recorded move %1 cannot be made; the game ends before it")
                    .arg(moveName(i, 1, row.half[1]));
            moves[i].half[1].fromSquare = -1;
            moves[i].half[1].notation.clear();
            moves.resize(i + 1);
        }
    }

    fillMoveList(cx);
    replay.running = false;
    markLastMoveAndCheck(cx);

    if (replay.promotionDamaged)
        reportError(cx.shell,
                    QCoreApplication::translate("Notation",
                                                "A promotion in the game record names no piece; "
                                                "the pawn became a queen"),
                    LoggedProcedure::Replay);
    if (!failure.isEmpty())
        reportError(cx.shell, failure, LoggedProcedure::Replay);
    replay.promotionDamaged = false;
}

void takeBack(Context& cx)
{
    Game& g = cx.game;
    QVector<MoveRow>& moves = g.record.moves;
    if (cx.interaction.hand.holding)
        putHeldPieceBack(cx);
    // The position before the last half-move is known when every half-move of the record was
    // made here or in a replay since the board was set up; otherwise the rest is replayed.
    const bool blackMovedLast = g.record.upperBound() >= 1 && moves.last().half[1].fromSquare != -1;
    const bool known = g.record.upperBound() >= 1 && g.positionsKnown &&
                       g.positionsBefore.size() == g.record.halfMoveCount() &&
                       g.sideToMove == (blackMovedLast ? Side::White : Side::Black);
    if (g.record.upperBound() >= 1) {
        if (g.sideToMove == Side::Black) {
            moves.removeLast();
        } else {
            HalfMove& black = moves.last().half[1];
            black.fromSquare = -1;
            black.notation.clear();
            black.madeAt = black.arrivedAt = QDateTime();
        }
    }
    forgetLaterEndings(g.record);
    if (!known) {
        replayGame(cx);
        return;
    }
    restorePosition(cx, g.positionsBefore.takeLast());
    // As after a replay: a game with moves, or one shown from Black's side, counts as changed.
    g.gameModified = g.record.upperBound() >= 1 || g.record.sidePlayed == Side::Black;
    showLastMoveRow(cx);
    markLastMoveAndCheck(cx);
}

} // namespace zugpost
