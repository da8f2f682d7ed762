#pragma once

#include "core/context.h"

namespace zugpost {

// File > New: the start position, no file, and mail options still to be chosen (only the
// notation style stays).
void newGame(Context& cx);

} // namespace zugpost
