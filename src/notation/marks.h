#pragma once

#include "core/context.h"

namespace zugpost {

// The board's marks of the game as it stands: the last recorded half-move's two squares, and
// the king of the side to move while it is in check (mated too). Run once a move is made,
// taken back or replayed; nothing may be in the hand.
void markLastMoveAndCheck(Context& cx);

} // namespace zugpost
