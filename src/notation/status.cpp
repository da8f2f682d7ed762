#include "notation/status.h"

#include "rules/chess.h"

#include <QCoreApplication>

namespace zugpost {

namespace {

// The last recorded half-move and its row, or none.
const HalfMove* lastHalfMove(const GameRecord& record, int* row, int* half)
{
    if (record.upperBound() < 1)
        return nullptr;
    *row = record.upperBound();
    const MoveRow& last = record.moves[*row];
    *half = last.half[1].fromSquare != -1 ? 1 : 0;
    return last.half[*half].fromSquare != -1 ? &last.half[*half] : nullptr;
}

} // namespace

GameStatus gameStatus(const Game& game, const Hand& hand)
{
    GameStatus status;
    const GameRecord& record = game.record;
    const bool white = game.sideToMove == Side::White;
    const int number = white ? record.upperBound() + 1 : qMax(1, record.upperBound());
    status.position = (white ? QCoreApplication::translate("Notation", "White to move (move %1).")
                             : QCoreApplication::translate("Notation", "Black to move (move %1)."))
                          .arg(number);
    int row = 0, half = 0;
    if (const HalfMove* h = lastHalfMove(record, &row, &half))
        status.position +=
            u' ' + QCoreApplication::translate("Notation", "Last move: %1")
                       .arg(QString::number(row) +
                            (half == 0 ? QStringLiteral(". ") : QStringLiteral("... ")) +
                            h->notation.trimmed());

    switch (chessStatus(chessPositionOf(game, hand))) {
    case ChessStatus::Check:
        status.chess = QCoreApplication::translate("Notation", "Check");
        break;
    case ChessStatus::Checkmate:
        status.chess = white ? QCoreApplication::translate("Notation", "Checkmate: Black wins")
                             : QCoreApplication::translate("Notation", "Checkmate: White wins");
        break;
    case ChessStatus::Stalemate:
        status.chess = QCoreApplication::translate("Notation", "Stalemate");
        break;
    case ChessStatus::Normal:
        break;
    }

    const QString opponent = record.mailOptions.mailTo.trimmed();
    status.turn = game.sideToMove == record.sidePlayed
                      ? QCoreApplication::translate("Notation", "Your move")
                  : opponent.isEmpty()
                      ? QCoreApplication::translate("Notation", "Waiting for your opponent")
                      : QCoreApplication::translate("Notation", "Waiting for %1").arg(opponent);
    return status;
}

LastMove lastMove(const GameRecord& record)
{
    int row = 0, half = 0;
    const HalfMove* h = lastHalfMove(record, &row, &half);
    if (!h || h->fromSquare < 0 || h->fromSquare > 63 || !isSquareImage(h->toSquare))
        return {};
    return {h->fromSquare, h->toSquare};
}

} // namespace zugpost
