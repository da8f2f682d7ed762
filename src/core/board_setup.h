#pragma once

#include "core/context.h"

namespace zugpost {

// Sets the piece of cell k and the picture of its image in one step.
void setCell(Context& cx, int k, const Occupant& piece);

// True when the board is shown from Black's side: the image of a8 lies below that of h1.
bool isBlackView(const Screen& screen);

// Start position in `board` and on the screen, White's view, labels, grid codes, White to
// move, game unchanged. Leaves `moves`, the title, cells 64 and 65 alone.
void new_board(Context& cx);

// Turns the board on the screen by point reflection of the square images; marks the game as
// changed. Cells, grid codes, moves and the side to move stay.
void SwitchSides(Context& cx);

// The `switch` button: turns the board and remembers the view shown as the side the user plays
// (`sidePlayed`), so that a save keeps it and the text board follows it.
void turnBoard(Context& cx);

} // namespace zugpost
