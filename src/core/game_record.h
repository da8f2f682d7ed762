#pragma once

#include "core/cells.h"
#include "core/mail_values.h"
#include "core/piece.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace zugpost {

// The longest text a half-move's notation can hold. This program writes at most 7 characters
// (a piece, a whole source square, "x" and the target, as in "Qa1xb2", or the en passant
// "exd6en"; then the check mark); 12 leaves room for the promotion and mate marks of other
// notations ("exd8=Q#"). A longer text read from a file is damage.
constexpr int kMaxNotationLength = 12;

struct HalfMove {
    int fromSquare = 0; // -1: this side has not moved in the row
    int toSquare = 0;
    Occupant piece;
    Occupant captured;
    std::optional<Piece> promotion; // the piece a pawn became
    QString notation;
    // In UTC; invalid where unknown (games from older copies, moves imported without dates).
    QDateTime madeAt;    // when the mover made it
    QDateTime arrivedAt; // when the game holding it reached the mover's opponent

    bool operator==(const HalfMove& o) const
    {
        return fromSquare == o.fromSquare && toSquare == o.toSquare && piece == o.piece &&
               captured == o.captured && promotion == o.promotion && notation == o.notation &&
               madeAt == o.madeAt && arrivedAt == o.arrivedAt;
    }
    bool operator!=(const HalfMove& o) const { return !(*this == o); }
};

struct MoveRow {
    std::array<HalfMove, 2> half; // 0 White, 1 Black

    HalfMove& of(Side side) { return half[side == Side::White ? 0 : 1]; }
    const HalfMove& of(Side side) const { return half[side == Side::White ? 0 : 1]; }

    bool operator==(const MoveRow& o) const { return half == o.half; }
    bool operator!=(const MoveRow& o) const { return !(*this == o); }
};

// How a finished game ended.
enum class Ending {
    Checkmate,
    Stalemate,
    InsufficientMaterial,
    Resignation,
    AgreedDraw,
    Repetition, // the same position for the third time, claimed
    FiftyMoves, // fifty moves of each side without a capture or a pawn move, claimed
    TimeForfeit,
};

enum class Score { WhiteWins, BlackWins, Draw };

struct GameResult {
    Ending ending = Ending::Checkmate;
    // Who ended it: the side that gave mate or stalemate or took the last piece that could
    // mate, that resigned, accepted the draw, claimed it, or claimed the win on time.
    Side by = Side::White;
    int halfMoves = 0; // the half-moves recorded when it ended

    bool operator==(const GameResult& o) const
    {
        return ending == o.ending && by == o.by && halfMoves == o.halfMoves;
    }
    bool operator!=(const GameResult& o) const { return !(*this == o); }
};

// A time as the record keeps it: in UTC, to the second, as the game file writes it.
QDateTime recordedTime(const QDateTime& time);

// "1-0", "0-1", "1/2-1/2": what the ending gives.
Score scoreOf(const GameResult& result);
QString scoreText(Score score);

struct DrawOffer {
    Side by = Side::White;
    int halfMoves = 0; // the half-moves recorded when it was made
    bool declined = false;

    bool operator==(const DrawOffer& o) const
    {
        return by == o.by && halfMoves == o.halfMoves && declined == o.declined;
    }
    bool operator!=(const DrawOffer& o) const { return !(*this == o); }
};

enum class TimeControlKind {
    None,
    DaysPerMove, // every move within `days`
    MovesInDays, // `moves` moves in `days`, the time saved carried over to the next period
};

struct TimeControl {
    TimeControlKind kind = TimeControlKind::None;
    int moves = 10;
    int days = 30;
    int leaveDays = 0; // each player's reserve, taken when the time runs over
    // When and by whom it was set: after the first move only by agreement, which the
    // opponent's copy shows.
    int setAtHalfMove = 0;
    Side setBy = Side::White;

    bool operator==(const TimeControl& o) const
    {
        return kind == o.kind && moves == o.moves && days == o.days && leaveDays == o.leaveDays &&
               setAtHalfMove == o.setAtHalfMove && setBy == o.setBy;
    }
    bool operator!=(const TimeControl& o) const { return !(*this == o); }
};

// What a game file holds and what the game block of a mail carries, and nothing else: a value
// that is copied, compared, saved and sent whole. Data that a game keeps in the future belong
// here, and in the file after the mail options.
struct GameRecord {
    QString title; // the name of the game and the subject of its mails
    // The side the user plays, which the board is shown from.
    Side sidePlayed = Side::White;
    QVector<MoveRow> moves = QVector<MoveRow>(1); // row 0 is never used
    MailOptionsValues mailOptions;
    std::optional<GameResult> result; // none while the game goes on
    std::optional<DrawOffer> drawOffer;
    TimeControl timeControl;

    // The upper bound of `moves`: the number of recorded rows.
    int upperBound() const { return int(moves.size()) - 1; }
    // The half-moves recorded: every row has White's, all but the last one Black's too.
    int halfMoveCount() const
    {
        const int rows = upperBound();
        return rows < 1 ? 0 : 2 * rows - (moves[rows].half[1].fromSquare == -1 ? 1 : 0);
    }
    // Half-move `n` (1 for White's first) of the recorded ones.
    HalfMove& halfMove(int n) { return moves[(n + 1) / 2].half[(n + 1) % 2]; }
    const HalfMove& halfMove(int n) const { return moves[(n + 1) / 2].half[(n + 1) % 2]; }

    bool operator==(const GameRecord& o) const
    {
        return title == o.title && sidePlayed == o.sidePlayed && moves == o.moves &&
               mailOptions == o.mailOptions && result == o.result && drawOffer == o.drawOffer &&
               timeControl == o.timeControl;
    }
    bool operator!=(const GameRecord& o) const { return !(*this == o); }
};

} // namespace zugpost
