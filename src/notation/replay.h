#pragma once

#include "core/context.h"

namespace zugpost {

// Rebuilds the position by re-making every recorded half-move from the start position.
void ReplayGame(Context& cx);

// Edit > Take back: removes the last half-move and replays the rest.
void menu_et_Click(Context& cx);

} // namespace zugpost
