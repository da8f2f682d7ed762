#pragma once

#include "core/context.h"
#include "rules/judge.h"

namespace zugpost {

// Carries out what the judge allowed besides moving the piece itself: the castling rook, the
// pawn taken en passant and the en passant square of a double step.
void applyVerdict(Context& cx, const Verdict& verdict);

// The drop of the piece in hand on image `target` (0..63 or 65): stops the drag timer, asks the
// judge and either carries the move out (en passant expiry, recording unless replaying, turn
// handed over, game marked as changed, piece put down, promotion) or puts the piece back where
// it was lifted. A piece from the spare square, or one dropped where it was lifted, is put down
// without any rule. A promotion takes the piece `promotion` names (a typed move names one),
// otherwise the player's choice, or in a replay the record's.
void dropPiece(Context& cx, int target, std::optional<PieceKind> promotion = std::nullopt);

// The whole release gesture as the window reports it: `target` is the square image under the
// pointer (0..63 or 65), or -1 when the pointer is elsewhere. A live drag over a square image
// ends in a drop there; otherwise the piece stays in the hand until the time-out.
void mouseRelease(Context& cx, int pressed, int target,
                  std::optional<PieceKind> promotion = std::nullopt);

} // namespace zugpost
