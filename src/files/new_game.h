#pragma once

#include "core/context.h"

namespace zugpost {

// Asks `question` when the game has unsaved changes and saves on Yes; false when the user
// cancels or the save fails, so that the command is abandoned and the game kept.
bool askToSaveChanges(Context& cx, const QString& question);

// The save-first prompt of New and Open.
bool SaveFirstPrompt(Context& cx);

// File > New.
void newGame(Context& cx);

} // namespace zugpost
