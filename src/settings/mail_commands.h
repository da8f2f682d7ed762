#pragma once

#include "core/context.h"

namespace zugpost {

// File > Mail Setup: the account from the settings file, stored again on OK. False when the
// user cancelled.
bool editMailSetup(Context& cx);
// Edit > Mail Options and the Mail Options tool button: the game's options, or the defaults
// when the game has none yet. OK confirms them, also those that came with a game file. False
// when the user cancelled.
bool editMailOptions(Context& cx);

} // namespace zugpost
