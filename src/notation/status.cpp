/*
 * Turns the state of a game into sentences for the user, and finds the cells of its last
 * half-move. gameStatus gathers the whole: the position and chess state first, then either the
 * result of a finished game or whose turn it is, with the offers, changed controls and clocks that
 * are pending. The last half-move is looked up in one place, shared by the status text and by
 * lastMove. The game and its record are only read, and the current time is passed in, so the same
 * arguments give the same clock texts.
 */
#include "notation/status.h"

#include "rules/chess.h"

#include <QCoreApplication>

namespace zugpost {

namespace {

// The last recorded half-move and its row, or none.
const HalfMove* lastHalfMove(const GameRecord& record, int* row, int* half)
{
    // Rows count from 1, as replayGame walks them, so an upper bound below 1 means that no move is
    // recorded. `row` and `half` are then left as the caller set them.
    if (record.upperBound() < 1)
        return nullptr;
    *row = record.upperBound();
    // A reference, not a copy: the pointer returned below points into the record and holds only
    // until its moves are changed.
    const MoveRow& last = record.moves[*row];
    *half = last.half[1].fromSquare != -1 ? 1 : 0;
    // A row with neither half filled also gives none, although `row` and `half` have been set by
    // then; callers have to test the pointer.
    return last.half[*half].fromSquare != -1 ? &last.half[*half] : nullptr;
}

// "Last move: 11. bxa8", and the piece a pawn became, which not every notation shows; whole
// sentences, since the piece's article changes with the language.
QString lastMoveSentence(const QString& move, const Occupant& promotion)
{
    // A half-move without a promotion is treated as a pawn, which leads to the plain sentence at
    // the end.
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

QString sideName(Side side)
{
    return side == Side::White ? QCoreApplication::translate("Notation", "White")
                               : QCoreApplication::translate("Notation", "Black");
}

// The meaning of `by` depends on the ending: the side that resigned, the side that claimed a draw,
// or, for a time forfeit, the side that did not overstep. Checkmate, stalemate, insufficient
// material and an agreed draw do not use it.
QString endingText(const GameResult& result)
{
    const QString by = sideName(result.by);
    switch (result.ending) {
    case Ending::Checkmate:
        return QCoreApplication::translate("Notation", "checkmate");
    case Ending::Stalemate:
        return QCoreApplication::translate("Notation", "stalemate");
    case Ending::InsufficientMaterial:
        return QCoreApplication::translate("Notation", "neither side can mate");
    case Ending::Resignation:
        return result.by == Side::White ? QCoreApplication::translate("Notation", "White resigned")
                                        : QCoreApplication::translate("Notation", "Black resigned");
    case Ending::AgreedDraw:
        return QCoreApplication::translate("Notation", "draw agreed");
    case Ending::Repetition:
        return QCoreApplication::translate("Notation", "threefold repetition, claimed by %1")
            .arg(by);
    case Ending::FiftyMoves:
        return QCoreApplication::translate("Notation", "fifty-move rule, claimed by %1").arg(by);
    // The loser is the other side: with `by` White the text is "Black lost on time".
    case Ending::TimeForfeit:
        return QCoreApplication::translate("Notation", "%1 lost on time")
            .arg(sideName(opponentOf(result.by)));
    }
    return QString();
}

// The notices of draw offers and time controls, as the user reads them.
QStringList offerAndControlNotices(const GameRecord& record, const QString& opponent)
{
    QStringList notices;
    const Side me = record.sidePlayed;
    // Three of the four cases give a notice. An offer by the opponent that was declined gives
    // none, since nothing is left for the user to answer.
    if (const std::optional<DrawOffer>& offer = record.drawOffer) {
        if (offer->by != me && !offer->declined)
            notices << QCoreApplication::translate("Notation", "%1 offers a draw.").arg(opponent);
        else if (offer->by == me && !offer->declined)
            notices << QCoreApplication::translate("Notation", "You offered a draw.");
        else if (offer->by == me)
            notices << QCoreApplication::translate("Notation", "%1 declined your draw offer.")
                           .arg(opponent);
    }
    // A change after the first move is made by agreement; until the user has moved under it,
    // it is shown.
    const TimeControl& control = record.timeControl;
    // Half-moves count from 1 and the odd ones are White's. With a control set at half-move 6,
    // half-move 7 ends the notice for a user playing White, while one playing Black sees it until
    // half-move 8 is recorded.
    bool movedSince = false;
    for (int n = control.setAtHalfMove + 1; n <= record.halfMoveCount(); ++n)
        movedSince = movedSince || (n % 2 == 1) == (me == Side::White);
    // A control set at half-move 0 belongs to the start of the game and is not announced as a
    // change.
    if (control.setBy != me && control.setAtHalfMove > 0 && !movedSince)
        notices << QCoreApplication::translate("Notation", "%1 changed the time control to %2.")
                       .arg(opponent, timeControlText(control));
    return notices;
}

} // namespace

// The half-move count is rounded up to a move number: 45 and 46 half-moves both give move 23. A
// game that ended before any move would give 0, which is raised to 1.
QString resultText(const GameResult& result)
{
    // Score and ending are filled in by one call, so a percent sign in one of them is not taken
    // for a place marker of the other.
    return QCoreApplication::translate("Notation", "%1, %2 (move %3)")
        .arg(scoreText(scoreOf(result)), endingText(result))
        .arg(qMax(1, (result.halfMoves + 1) / 2));
}

QString deadlineText(const SideClock& clock, const QDate& today)
{
    if (!clock.daysLeft)
        return QString();
    const QString until = shortDate(clock.deadline, today);
    // The deadline day itself still counts as time left: 0 reads "0 days left", and only -1 and
    // below read as over.
    if (*clock.daysLeft < 0)
        return QCoreApplication::translate("Notation", "over (deadline %1)").arg(until);
    const QString left = daysText(*clock.daysLeft);
    const QString forMoves =
        clock.movesLeft == 1
            ? QCoreApplication::translate("Notation", "1 move")
            : QCoreApplication::translate("Notation", "%1 moves").arg(clock.movesLeft);
    return QCoreApplication::translate("Notation", "%1 left for %2 (until %3)")
        .arg(left, forMoves, until);
}

// Fills the fields in order and stops early for a finished game. `position` and `chess` are set in
// either case, `notice` only while the game goes on.
GameStatus gameStatus(const Game& game, const Hand& hand, const QDateTime& now)
{
    GameStatus status;
    const GameRecord& record = game.record;
    const bool white = game.sideToMove == Side::White;
    // White to move starts a new row, Black to move completes the last one: after three full rows
    // White is at move 4, and once that is recorded Black is at move 4 too. The lower bound of 1
    // covers Black to move with no row recorded.
    const int number = white ? record.upperBound() + 1 : qMax(1, record.upperBound());
    status.position = (white ? QCoreApplication::translate("Notation", "White to move (move %1).")
                             : QCoreApplication::translate("Notation", "Black to move (move %1)."))
                          .arg(number);
    int row = 0, half = 0;
    // White's half-move reads "12. e4", Black's "12... e5"; the dots tell whose it was.
    if (const HalfMove* h = lastHalfMove(record, &row, &half)) {
        status.position += u' ' + lastMoveSentence(QString::number(row) +
                                                       (half == 0 ? QStringLiteral(". ")
                                                                  : QStringLiteral("... ")) +
                                                       h->notation.trimmed(),
                                                   h->promotion);
    }

    // The status is that of the side to move, so in a checkmate the winner is the other side.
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
    // Returning here leaves `notice` empty, so an old draw offer or a clock that ran out no longer
    // shows beside the result.
    if (record.result) {
        status.turn = QCoreApplication::translate("Notation", "Game over: %1")
                          .arg(resultText(*record.result));
        return status;
    }
    status.turn = game.sideToMove == record.sidePlayed
                      ? QCoreApplication::translate("Notation", "Your move")
                  : opponent.isEmpty()
                      ? QCoreApplication::translate("Notation", "Waiting for your opponent")
                      : QCoreApplication::translate("Notation", "Waiting for %1").arg(opponent);

    QStringList notices = offerAndControlNotices(
        record,
        opponent.isEmpty() ? QCoreApplication::translate("Notation", "Your opponent") : opponent);
    if (record.timeControl.kind != TimeControlKind::None) {
        // sideClock also takes its current day from `now`, so the dates shown and the days counted
        // agree.
        const QDate today = now.date();
        // A time over at the move under way has its deadline; one overstepped earlier has none.
        const auto passed = [&today](const SideClock& c) {
            return c.daysLeft && *c.daysLeft < 0
                       ? QCoreApplication::translate("Notation", " (deadline %1)")
                             .arg(shortDate(c.deadline, today))
                       : QString();
        };
        // Only the side whose move is under way can have `daysLeft`, so at most one of the two
        // clocks gives a deadline, but both may be over time.
        const SideClock theirs = sideClock(record, opponentOf(record.sidePlayed), now);
        const SideClock mine = sideClock(record, record.sidePlayed, now);
        // Tested before `daysLeft`, because a side that overstepped at an earlier move may have
        // days left for the present one. A `daysLeft` below 0 sets `timeOver` as well, so
        // deadlineText is called from here only with 0 or more.
        if (theirs.timeOver)
            notices << QCoreApplication::translate(
                           "Notation", "Your opponent's time is over%1: you may claim the win "
                                       "(Game > Claim Win on Time).")
                           .arg(passed(theirs));
        else if (theirs.daysLeft)
            notices << QCoreApplication::translate("Notation", "Your opponent's time: %1.")
                           .arg(deadlineText(theirs, today));
        if (mine.timeOver)
            notices << QCoreApplication::translate("Notation", "Your time is over%1.")
                           .arg(passed(mine));
        else if (mine.daysLeft)
            notices << QCoreApplication::translate("Notation", "Your time: %1.")
                           .arg(deadlineText(mine, today));
    }
    status.notice = notices.join(u' ');
    return status;
}

// Cells that fail the test replayHalfMove makes before it repeats a half-move give -1 and -1, as
// an empty record does, so a damaged record marks no cells.
LastMove lastMove(const GameRecord& record)
{
    int row = 0, half = 0;
    const HalfMove* h = lastHalfMove(record, &row, &half);
    if (!h || h->fromSquare < 0 || h->fromSquare > 63 || !isSquareImage(h->toSquare))
        return {};
    return {h->fromSquare, h->toSquare};
}

} // namespace zugpost
