#pragma once

#include "core/context.h"

namespace zugpost {

// The drop of the piece in hand on image `target` (0..63 or 65): stops the drag timer, asks the
// rule for the piece and either carries the move out (en passant expiry, recording unless
// replaying, turn handed over, game marked as changed, piece put down, promotion) or puts the
// piece back on `dragFrom`. A piece from the spare square, or one dropped where it was lifted,
// is put down without any rule.
void glbDragDrop(Context& cx, qint16 target);

} // namespace zugpost
