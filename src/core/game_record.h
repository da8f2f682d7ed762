#pragma once

#include "core/cells.h"
#include "core/mail_values.h"
#include "core/piece.h"

#include <QString>
#include <QVector>
#include <array>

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

    bool operator==(const HalfMove& o) const
    {
        return fromSquare == o.fromSquare && toSquare == o.toSquare && piece == o.piece &&
               captured == o.captured && promotion == o.promotion && notation == o.notation;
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

// What a game file holds and what the game block of a mail carries, and nothing else: a value
// that is copied, compared, saved and sent whole. Data that a game keeps in the future belong
// here, and in the file after the mail options.
struct GameRecord {
    QString title; // the name of the game and the subject of its mails
    // The side the user plays, which the board is shown from.
    Side sidePlayed = Side::White;
    QVector<MoveRow> moves = QVector<MoveRow>(1); // row 0 is never used
    MailOptionsValues mailOptions;

    // The upper bound of `moves`: the number of recorded rows.
    int upperBound() const { return int(moves.size()) - 1; }
    // The half-moves recorded: every row has White's, all but the last one Black's too.
    int halfMoveCount() const
    {
        const int rows = upperBound();
        return rows < 1 ? 0 : 2 * rows - (moves[rows].half[1].fromSquare == -1 ? 1 : 0);
    }

    bool operator==(const GameRecord& o) const
    {
        return title == o.title && sidePlayed == o.sidePlayed && moves == o.moves &&
               mailOptions == o.mailOptions;
    }
    bool operator!=(const GameRecord& o) const { return !(*this == o); }
};

} // namespace zugpost
