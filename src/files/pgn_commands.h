#pragma once

#include "core/context.h"

#include <QDateTime>

namespace zugpost {

// The game as PGN: the seven-tag roster (Event the title, Date the day of the first move, else
// that of `now`, White and Black the user and the recipient as the side the user plays says,
// the game's result), Termination and Mode ("EM", by mail); the moves in SAN as chess reads
// them, each with its dates in a comment, and a final comment when a move chess does not allow
// ends the export.
QString pgnOfGame(const Game& game, const QDateTime& now);

// File > Export PGN: writes the game as PGN into a file the user picks, atomically.
void exportPgn(Context& cx);
// Edit > Copy PGN: the game as PGN onto the clipboard.
void copyPgn(Context& cx);

// File > Import PGN: after the save-first prompt, reads a PGN file (a game of the user's choice
// when it holds several) and rebuilds it through the same pick-up and drop as the mouse, in the
// notation of the current mail options, with the PGN's check marks; the title is
// "<White> vs <Black>". A move that cannot be played stops the import and changes nothing.
void importPgn(Context& cx);

} // namespace zugpost
