#pragma once

#include "core/context.h"

namespace zugpost {

// A press on image k: lifts a piece of the side to move into the hand.
void glbMouseDown(Context& cx, qint16 k);
// A release of the button pressed on image k: ends the drag.
void glbMouseUp(Context& cx, qint16 k);
// The drag timer's tick: the piece in hand goes back to its square.
void DragTimeout(Context& cx);

// The whole release gesture as the window reports it: `target` is the square image under the
// pointer (0..63 or 65), or -1 when the pointer is elsewhere. A live drag over a square image
// ends in a drop there.
void mouseRelease(Context& cx, qint16 pressed, qint16 target);

} // namespace zugpost
