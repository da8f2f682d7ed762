#pragma once

#include "core/context.h"

namespace zugpost {

// File > New.
void newGame(Context& cx);

} // namespace zugpost
