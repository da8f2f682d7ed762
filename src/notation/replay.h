#pragma once

#include "core/context.h"

namespace zugpost {

// Rebuilds the position by re-making every recorded half-move from the start position, through
// the same pick-up and drop as a player's mouse, with the square images hidden until the end.
// A recorded half-move that cannot be made (a damaged record) ends the replay there: the record
// is cut before it, so that board, record and side to move agree, and the failure is reported
// under "ReplayGame". So is a recorded promotion without its piece, which becomes a queen.
void replayGame(Context& cx);

// Edit > Take back: removes the last half-move and goes back to the position before it, as a
// replay of the rest would give it; the rest is replayed when that position is not known.
void takeBack(Context& cx);

} // namespace zugpost
