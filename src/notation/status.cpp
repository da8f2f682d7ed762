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

// "Last move: 11. bxa8", and the piece a pawn became, which not every notation shows; whole
// sentences, since the piece's article changes with the language.
QString lastMoveSentence(const QString& move, const Occupant& promotion)
{
    switch (promotion ? promotion->kind : PieceKind::Pawn) {
    case PieceKind::Queen:
        return QCoreApplication::translate("Notation", "Last move: %1, promoted to a queen")
            .arg(move);
    case PieceKind::Rook:
        return QCoreApplication::translate("Notation", "Last move: %1, promoted to a rook")
            .arg(move);
    case PieceKind::Bishop:
        return QCoreApplication::translate("Notation", "Last move: %1, promoted to a bishop")
            .arg(move);
    case PieceKind::Knight:
        return QCoreApplication::translate("Notation", "Last move: %1, promoted to a knight")
            .arg(move);
    case PieceKind::King:
    case PieceKind::Pawn:
        break;
    }
    return QCoreApplication::translate("Notation", "Last move: %1").arg(move);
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
    if (const HalfMove* h = lastHalfMove(record, &row, &half)) {
        status.position += u' ' + lastMoveSentence(QString::number(row) +
                                                       (half == 0 ? QStringLiteral(". ")
                                                                  : QStringLiteral("... ")) +
                                                       h->notation.trimmed(),
                                                   h->promotion);
    }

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
