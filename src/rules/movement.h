#pragma once

#include "core/context.h"

namespace zugpost {

// The colour number of a piece letter: 1 for Black's letters, 0 for every other text. It is
// compared with `sideToMove`, so it is a number, not a truth value.
qint16 IsBlackPiece(const QString& letter);

// -1 when both letters are White's or both Black's, 0 otherwise (an empty text matches nothing).
qint16 SameColour(const QString& a, const QString& b);

// The movement rules: -1 when the piece may go from `source` to `target`, 0 when not. They judge
// geometry and occupancy in grid codes only; turns, check and history are not examined.
//
// The line pieces take the moving piece's letter from `mover` and the source's grid code from
// cell `source` (which the pick-up has emptied, its code intact).
qint16 RookMove(Context& cx, qint16 target, qint16 source, const BoardCell& mover);
qint16 BishopMove(Context& cx, qint16 target, qint16 source, const BoardCell& mover);
qint16 QueenMove(Context& cx, qint16 target, qint16 source, const BoardCell& mover);

// These take letter and code from cell `source` (the hand, cell 64, during a drop).
qint16 KnightMove(Context& cx, qint16 target, qint16 source);
// A castling (two files sideways, judged from `dragFrom`) also moves the rook and sets
// `castleLong` or `castleShort`. A rook cell outside the board array is a refusal.
qint16 KingMove(Context& cx, qint16 target, qint16 source);
// A double step sets `enPassantSquare`; a diagonal step to an empty cell next to
// `enPassantSquare` (compared with `dragFrom`) removes that pawn and sets `enPassantCapture`.
qint16 PawnMove(Context& cx, qint16 target, qint16 source);

} // namespace zugpost
