#pragma once

#include "core/game.h"

namespace zugpost {

// What the status bar says about the game.
struct GameStatus {
    QString position; // "Black to move (move 12). Last move: 12. e4"
    QString chess;    // "Check", "Checkmate: White wins", "Stalemate", or nothing
    QString turn;     // "Your move", or "Waiting for <recipient>"
};

GameStatus gameStatus(const Game& game);

// The cells of the last recorded half-move, tinted on the board; -1 and -1 before any move.
struct LastMove {
    int from = -1;
    int to = -1;
};
LastMove lastMove(const Game& game);

} // namespace zugpost
