#pragma once

#include "core/game.h"
#include "core/interaction.h"
#include "core/screen.h"
#include "core/shell.h"

namespace zugpost {

// The running program's state as the procedures see it.
struct Context {
    Game& game;
    Interaction& interaction;
    Screen& screen;
    Shell& shell;
};

} // namespace zugpost
