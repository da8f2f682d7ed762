#pragma once

#include "core/context.h"

namespace zugpost {

// The move field: makes the move that `text` stands for ("Nf3", "exd6", "O-O", "e8=Q",
// "e2e4", ...) through the same pick-up and drop as the mouse. The text is read as chess reads
// it first and by the movement rules second, so that a move only the rules allow can still be
// entered (the drop then asks about it). A promotion typed without its piece ("bxa8") asks for
// the piece as a drag does. An ambiguous or impossible move changes nothing and says why in the
// status bar. True when a move was made.
bool enterTypedMove(Context& cx, const QString& text);

} // namespace zugpost
