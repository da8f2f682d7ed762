#pragma once

#include "core/game.h"

namespace zugpost {

// True when both cells hold pieces of one side (an empty cell matches nothing).
bool sameSide(const Occupant& a, const Occupant& b);

// A player's gesture: the piece on `from` (0..63) lifted and let go over `to` (0..63 or 65).
struct Gesture {
    int from = 0;
    int to = 0;
};

enum class Castling { None, Short, Long };

// The judge's answer, with everything an allowed move does besides moving its piece.
struct Verdict {
    bool allowed = false;
    Castling castling = Castling::None;
    int rookFrom = -1; // the castling rook's cell and where it goes
    int rookTo = -1;
    int enPassantTaken = -1;   // the cell of the pawn taken en passant
    int doubleStepSquare = -1; // a double step makes its target the en passant square
    bool promotion = false;    // a pawn reaches an edge row

    static Verdict refused() { return {}; }
};

// What the movement rules read for one gesture: the board as it would stand with the piece
// lifted into the hand, so the source cell reads empty and cell 64 holds the mover.
struct MoveQuestion {
    const Board& board;
    BoardCell mover; // the moving piece and the grid code of its source
    int from;
    int to;
    int enPassantSquare;

    const Occupant& pieceOn(int cell) const;
    int codeOf(int cell) const;
};

// The movement rules, the judge's parts. They judge geometry and occupancy in grid codes only;
// turns, check and history are not examined.
Verdict rookMove(const MoveQuestion& q);
Verdict bishopMove(const MoveQuestion& q);
Verdict queenMove(const MoveQuestion& q);
Verdict knightMove(const MoveQuestion& q);
// Two files sideways is a castling with the rook beyond the target, whatever the rows; a rook
// cell outside the board array is a refusal.
Verdict kingMove(const MoveQuestion& q);
// A diagonal step to an empty cell takes the pawn on `enPassantSquare` when that cell's number
// is next to the source's.
Verdict pawnMove(const MoveQuestion& q);

// True when this piece on `cell` is a pawn due for promotion.
bool promotionDue(const Occupant& piece, int cell);

// The one place a move is decided. Asking never changes anything. The piece judged is the one
// standing on `from`.
Verdict judge(const Game& game, Gesture gesture);
// The same on a board of the caller's: `mover` lifted from `gesture.from`.
Verdict judge(const Board& board, int enPassantSquare, const BoardCell& mover, Gesture gesture);

} // namespace zugpost
