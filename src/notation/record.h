#pragma once

#include "core/context.h"
#include "rules/chess.h"
#include "rules/judge.h"

namespace zugpost {

// Records the move of the piece in hand (cell 64) from `from` to `to`, as `verdict` allowed it
// (a castling, an en passant capture), in the half of the side to move: White opens a new row,
// Black fills the last one. The notation follows `notationStyle`; the move list shows it.
// Called before the piece is put down, so the target cell still holds what is captured. The
// standard style's text is completed by completeNotation once the promotion is known.
void recordMove(Context& cx, int from, int to, const Verdict& verdict);

// The notation of the move of the piece in the hand from `from` to `to`, as `verdict` allowed
// it, in `style` and without a check mark: "e2-e4", or "e4", "exd5", "d6en", "Nbd2", "O-O".
// The target cell still holds what is captured.
QString moveNotation(const Game& game, int from, int to, const Verdict& verdict, Notation style);

// The disambiguation of an algebraic piece move: "" when no other piece of the same side and kind
// could reach `to`, else the file letter of `from`, or its rank digit when the first such rival
// (in the order a8..h1) shares the file. The mover is the piece in the hand.
QString disambiguation(const Game& game, int from, int to);

// Completes the notation of the half-move just recorded, made from the position `before`, once
// the pawn has become its piece: standard notation takes chess's own text for a move chess
// allows ("exd6", "bxa8=Q", "Qxf7#"), and for a move that only the movement rules allow the
// recorded text with the promotion and the mark; the other styles get the "+" a checking move
// earns. The move list is refilled.
void completeNotation(Context& cx, const ChessPosition& before);

} // namespace zugpost
