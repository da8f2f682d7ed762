#pragma once

#include "core/game.h"
#include "core/interaction.h"
#include "notation/time_control.h"

namespace zugpost {

// What the status bar says about the game.
struct GameStatus {
    QString position; // "Black to move (move 12). Last move: 12. e4"
    QString chess;    // "Check", "Checkmate: White wins", "Stalemate", or nothing
    // "Your move", "Waiting for <recipient>", or "Game over: 1-0, Black resigned (move 23)"
    QString turn;
    // What waits for the user beside the move: "<opponent> offers a draw.", a time control the
    // opponent changed, and the time: "Your time: 12 days left for 10 moves (until 14 Jan)."
    QString notice;
};

// `hand`: the piece held, which still counts on the square it was lifted from. `now`: the
// current time in the user's time zone.
GameStatus gameStatus(const Game& game, const Hand& hand, const QDateTime& now);

// "1-0, Black resigned (move 23)": the result and how the game ended.
QString resultText(const GameResult& result);

// "12 days left for 10 moves (until 14 Jan)", "over (deadline 14 Jan)"; empty text when the
// clock has no deadline.
QString deadlineText(const SideClock& clock, const QDate& today);

// The cells of the last recorded half-move, tinted on the board; -1 and -1 before any move.
struct LastMove {
    int from = -1;
    int to = -1;
};
LastMove lastMove(const GameRecord& record);

} // namespace zugpost
