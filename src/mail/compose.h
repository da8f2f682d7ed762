#pragma once

#include "core/context.h"

namespace zugpost {

// Line end of the outgoing message.
inline const QString kMailLineEnd = QStringLiteral("\r\n");

// The message with the line ends of the desktop's texts (LF), for what other programs take in.
QString withLineFeeds(QString message);

// The move list as text: a line end, each line of the move list box followed by a line end,
// then one more line end.
QString textMoveList(Context& cx);

// The position as a character drawing, from the side the user plays; light squares "-", dark
// squares "=".
QString textBoard(Context& cx);

// The game as the opponent receives it, in the game file's form: the recipient is our own
// address, by SMTP, without our mail file or program, and the board shows the opponent's side.
// Our include choices and notation travel with it.
QString gameBlockForOpponent(const Game& game);

// What the message says first: in words, what the user did that the opponent must hear of
// ("I resign.", "I offer a draw."), each on a line of its own and an empty line after them;
// then the note.
QString messageOpening(Context& cx);

// The message Mail Send delivers: its opening and a line end, then the move list, the board and,
// after an empty line, the game block, as the game's mail options ask.
QString composeMessage(Context& cx);

} // namespace zugpost
