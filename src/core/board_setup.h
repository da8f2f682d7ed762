#pragma once

#include "core/context.h"

namespace zugpost {

// Sets the piece of cell k and the picture of its image in one step.
void setCell(Context& cx, int k, const Occupant& piece);

// Start position in `board` and on the screen (without marks), grid codes, White to move, game
// unchanged, no position before a half-move known. Leaves the record (moves, title, the side
// played) and cells 64 and 65 alone.
void setUpBoard(Context& cx);

// The position as it stands with the piece in the hand back on `from`, where it was lifted.
PositionBefore positionBefore(const Game& game, int from);
// Puts back the squares (pieces and pictures), the side to move and the en passant state of
// `position`; the hand and the spare square stay as they are.
void restorePosition(Context& cx, const PositionBefore& position);

// The `switch` button: the user plays the other side, so the board is shown from there, a save
// keeps it and the text board follows it. The game counts as changed; the cells, grid codes,
// moves and the side to move stay.
void turnBoard(Context& cx);

} // namespace zugpost
