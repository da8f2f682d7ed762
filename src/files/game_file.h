#pragma once

#include "core/context.h"

namespace zugpost {

// No game file comes near this; a larger file, or text from elsewhere, is refused before it is
// read.
constexpr qint64 kMaxGameFileSize = 64 * 1024 * 1024;

// Writes the current game to `path`, through a temporary file beside it, so that a failure
// leaves the previous file as it was. Failures are reported under "SaveGame"; then `gamePath`,
// the caption, `menuSaveEnabled` and `gameModified` stay as they were. True when the file was
// written.
bool saveGame(Context& cx, const QString& path);

enum class OpenOutcome {
    Opened,
    Declined, // the user did not want a game that is older than or differs from its saved copy
    Failed,   // no game could be read; reported
};

// Reads the game in `path`, a game file or a saved mail, letter or mbox, and makes it the current
// game, rebuilding the position by the replay. A file that cannot be read or holds no game
// leaves the current game, `gamePath`, the caption and `menuSaveEnabled` as they were. Only a
// plain game file becomes the game's file; a game from a mail is tied to its saved copy in the
// games folder when it goes on from it (of several copies of its title, the one it goes on
// from), and asks before it opens when it goes on from none. Failures are reported under
// "LoadGame".
OpenOutcome loadGame(Context& cx, const QString& path);

// The same for text from elsewhere, such as the clipboard; the game is tied to no file.
void openGameText(Context& cx, const QByteArray& text);
} // namespace zugpost
