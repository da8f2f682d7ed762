#pragma once

#include "core/context.h"

#include <QByteArray>
#include <QStringList>

namespace zugpost {

extern const QString kGameFileStartMarker;
extern const QString kGameFileEndMarker;

// A text as it may stand between the double quotes of a game file: without double quotes and
// line breaks, which the format cannot hold.
QString fileSafeText(const QString& text);

// The game file's bytes for the current game: title, orientation, moves, mail options.
QByteArray gameFileText(const Game& game, const QString& title);

// Writes the current game to `path`, through a temporary file beside it, so that a failure
// leaves the previous file as it was. Failures are reported under "SaveGame"; then `gamePath`,
// the caption, `menu_fs` and `gameModified` stay as they were. True when the file was written.
bool SaveGame(Context& cx, const QString& path);

// What reading a game file's text found.
struct GameFileReading {
    bool valid = false;           // the start marker was found and something follows it
    bool mailOptionsRead = false; // all nine mail options were read
    bool launchAfterSendRead = false;
    QStringList problems; // the items that were missing or unreadable, in order
};

// Reads the game block out of `bytes` into `game` (orientation, moves, mail options) and
// `title`. Nothing is changed when the block is not valid. A field whose item is missing or
// unreadable keeps its value; the move record ends before the first half-move that could not
// be read whole or names a square outside the board, so that it always replays.
GameFileReading readGameFile(const QByteArray& bytes, Game& game, QString& title);

// Reads the game in `path` and makes it the current game, rebuilding the position by the
// replay. A file that cannot be read or holds no game leaves the current game, `gamePath`, the
// caption and `menu_fs` as they were. Failures are reported under "LoadGame".
void LoadGame(Context& cx, const QString& path);

} // namespace zugpost
