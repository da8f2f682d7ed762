#pragma once

#include "core/context.h"

namespace zugpost {

// The arrow keys on the board, in the directions of the screen.
enum class CursorStep { Up, Down, Left, Right };

// Moves the keyboard's square one step on the board as it is shown; the spare square lies left
// of the top row. At an edge the square stays.
void moveCursor(Context& cx, CursorStep step);

// Space or Return on the board: a piece held since a press (of a key or the mouse button) goes
// down on the keyboard's square, as a release over it; otherwise the piece there is picked up,
// as by a press.
void pressAtCursor(Context& cx);

} // namespace zugpost
