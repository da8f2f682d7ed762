#pragma once

#include "core/context.h"

namespace zugpost {

// Rebuilds the move list lines from `moves` ("01. e4, <tab>e5"), each notation cut to
// kMaxNotationLength, and scrolls to the end; with the move dates shown, also the list of
// half-moves with the day each was made in the user's time zone ("01... e5<tab>7 Jan", "?"
// where unknown).
void fillMoveList(Context& cx);

// The same after a change to the record's last row only (a half-move made, taken back or
// marked): that line alone is written again, or dropped with its row, so that a move costs the
// same at any length of game.
void showLastMoveRow(Context& cx);

// The check mark tool button: toggles a "+" at the end of the last half-move's notation (a "#"
// on a mate in standard notation).
void toggleCheckMark(Context& cx);

// Key filters of the title box and the move list: the character to let through, or a null
// character to discard the key. A character typed into the title marks the game as changed.
QChar titleKeyFilter(Context& cx, QChar key);
QChar moveListKeyFilter(Context& cx, QChar key);

} // namespace zugpost
