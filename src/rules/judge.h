#pragma once

#include "core/game.h"

namespace zugpost {

// The colour number of a piece letter: 1 for Black's letters, 0 for every other text. It is
// compared with `sideToMove`, so it is a number, not a truth value.
qint16 IsBlackPiece(const QString& letter);

// True when both letters are White's or both Black's (an empty text matches nothing).
bool SameColour(const QString& a, const QString& b);

// A player's gesture: the piece on `from` (0..63) lifted and let go over `to` (0..63 or 65).
struct Gesture {
    qint16 from = 0;
    qint16 to = 0;
};

enum class Castling { None, Short, Long };

// The judge's answer, with everything an allowed move does besides moving its piece.
struct Verdict {
    bool allowed = false;
    Castling castling = Castling::None;
    qint16 rookFrom = -1; // the castling rook's cell and where it goes
    qint16 rookTo = -1;
    qint16 enPassantTaken = -1;   // the cell of the pawn taken en passant
    qint16 doubleStepSquare = -1; // a double step makes its target the en passant square
    bool promotion = false;       // a pawn reaches an edge row

    static Verdict refused() { return {}; }
};

// What the movement rules read for one gesture: the board as it would stand with the piece
// lifted into the hand, so the source cell reads empty and cell 64 holds the mover.
struct MoveQuestion {
    const Board& board;
    BoardCell mover; // the moving piece: its letter and the grid code of its source
    qint16 from;
    qint16 to;
    qint16 enPassantSquare;

    const QString& letterOn(int cell) const;
    int codeOf(int cell) const;
};

// The movement rules, the judge's parts. They judge geometry and occupancy in grid codes only;
// turns, check and history are not examined.
Verdict RookMove(const MoveQuestion& q);
Verdict BishopMove(const MoveQuestion& q);
Verdict QueenMove(const MoveQuestion& q);
Verdict KnightMove(const MoveQuestion& q);
// Two files sideways is a castling with the rook beyond the target, whatever the rows; a rook
// cell outside the board array is a refusal.
Verdict KingMove(const MoveQuestion& q);
// A diagonal step to an empty cell takes the pawn on `enPassantSquare` when that cell's number
// is next to the source's.
Verdict PawnMove(const MoveQuestion& q);

// True when a piece with this letter on `cell` is a pawn due for promotion.
bool promotionDue(const QString& letter, int cell);

// The one place a move is decided. Asking never changes anything. The piece judged is the one
// in the hand when it was lifted from `from`, otherwise the one standing on `from`.
Verdict judge(const Game& game, Gesture gesture);
// The same on a board of the caller's: `mover` lifted from `gesture.from`.
Verdict judge(const Board& board, qint16 enPassantSquare, const BoardCell& mover, Gesture gesture);

} // namespace zugpost
