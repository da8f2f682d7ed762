#pragma once

#include "core/game.h"
#include "core/interaction.h"

namespace zugpost {

// What the status bar says about the game.
struct GameStatus {
    QString position; // "Black to move (move 12). Last move: 12. e4"
    QString chess;    // "Check", "Checkmate: White wins", "Stalemate", or nothing
    QString turn;     // "Your move", or "Waiting for <recipient>"
};

// `hand`: the piece held, which still counts on the square it was lifted from.
GameStatus gameStatus(const Game& game, const Hand& hand);

// The cells of the last recorded half-move, tinted on the board; -1 and -1 before any move.
struct LastMove {
    int from = -1;
    int to = -1;
};
LastMove lastMove(const GameRecord& record);

} // namespace zugpost
