#pragma once

#include "core/context.h"
#include "quiet_shell.h"

#include <QString>

namespace zugpost::bench {

// A program's worth of state around one game, on a shell that answers every question.
struct Session {
    Game game;
    Screen screen;
    fuzz::QuietShell shell;
    Interaction interaction;
    Context cx{game, interaction, screen, shell};
    Session();
};

// The cell of a square named like "e2".
int cellOf(const char* square);

// Plays a game of `rows` rows through the pick-up and drop a player's mouse uses: eight rows
// with an en passant capture, a promotion with capture and both castlings, then knights going
// out and back. Aborts when a move is refused.
void playGame(Context& cx, int rows);

// Saves such a game at `path`, as the program writes it; aborts when that fails.
void saveBenchGame(int rows, const QString& path);

} // namespace zugpost::bench
