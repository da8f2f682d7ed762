#pragma once

#include "core/context.h"

namespace zugpost {

// A press on image k (0..63 or 65): lifts a piece of the side to move into the hand (cell 64),
// empties its square, begins the drag and marks where it may go (not during a replay) and starts
// the drag timer. A piece still held from an earlier press goes back to its square first.
void pickUp(Context& cx, int k);
// A release of the button pressed on image k: ends the drag.
void endDrag(Context& cx, int k);
// Takes the marks of where a held piece may go off the board.
void clearTargets(Screen& screen);
// The drag timer's tick: the piece in hand goes back to its square; a live drag is cancelled.
void putHeldPieceBack(Context& cx);

} // namespace zugpost
