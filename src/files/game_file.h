#pragma once

#include "core/context.h"

#include <QByteArray>

namespace zugpost {

// The game file's text for the current game: title, orientation, moves, mail options.
QByteArray gameFileText(const Game& game, const QString& title);

// Writes the current game to `path`, through a temporary file beside it, so that a failure
// leaves the previous file as it was. Failures are reported under "SaveGame".
void SaveGame(Context& cx, const QString& path);

} // namespace zugpost
