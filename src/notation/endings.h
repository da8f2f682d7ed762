#pragma once

#include "core/context.h"
#include "rules/chess.h"

#include <QDateTime>

namespace zugpost {

// How a game ends, and the Game menu that ends it: resign, offer, accept and decline a draw,
// claim a draw or the win on time, and agree on a time control. What each does is in the
// record, so it goes to the opponent with the next mail, and the opponent's copy shows it.

// A draw the position allows the players to claim: the same position for the third time, or
// fifty moves of each side without a capture or a pawn move.
struct DrawClaim {
    std::optional<Ending> ending;
    QString why; // why it may be claimed, or why not
};
DrawClaim drawClaim(const GameRecord& record);

// The result the position gives by itself, set when the game has none: checkmate, stalemate,
// or too little material left for either side to mate. `position` is that of the record.
void settleByPosition(GameRecord& record, const ChessPosition& position);
// The same for a record that no board shows (a game filed from the inbox): the position its
// moves lead to, when chess allows every one of them.
void settleRecordedGame(GameRecord& record);

// After a move made on the board: the result its position gives, and the draw offer it
// answers (a move declines the opponent's offer; once declined, the offerer's next move ends
// the matter).
void settleAfterMove(Context& cx);

// A take back: a result and a draw offer made after the half-moves left go with them.
void forgetLaterEndings(GameRecord& record);

// A move on a finished game is made only when the player says so. True to go on.
bool mayMoveInFinishedGame(Context& cx);

// The Game menu's commands. Each asks first and changes nothing on No; true when it took
// effect. After Resign and Accept Draw the caller sends the game at once.
bool resign(Context& cx);
bool offerDraw(Context& cx);
bool acceptDraw(Context& cx);
bool declineDraw(Context& cx);
bool claimDraw(Context& cx);
bool claimWinOnTime(Context& cx);
bool editTimeControl(Context& cx);

// Whether a command of the Game menu can be given now, and why (or why not).
struct GameCommandState {
    bool enabled = false;
    QString why;
};

struct GameMenuState {
    GameCommandState resign, offerDraw, acceptDraw, declineDraw, claimDraw, claimWinOnTime,
        timeControl;
};

// `now`: the current time in the user's time zone, for the opponent's time.
GameMenuState gameMenuState(const Game& game, const QDateTime& now);

// What the next mail says first, in words, of what the user did: "I resign.", "I offer a
// draw.", "I accept your draw offer.", a claim, a declined offer, a time control set. Empty
// when there is nothing to say; each sentence on a line of its own.
QStringList announcement(const GameRecord& record);

} // namespace zugpost
