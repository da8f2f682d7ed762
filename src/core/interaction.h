#pragma once

#include <QString>

namespace zugpost {

// The piece in the hand (cell 64): from a pick-up until its drop or the drag time-out.
struct Hand {
    bool holding = false;
    int from = 0; // the cell it was lifted from
};

// A replay of the record under way.
struct Replay {
    bool running = false;
    int row = 0; // the row being made again
    // A replayed promotion found no piece in its record and became a queen.
    bool promotionDamaged = false;
};

// What the user is doing with the game: none of it is saved or sent.
struct Interaction {
    Hand hand;
    Replay replay;
    QString noteText; // the note of the last send, which the note dialog offers again
    // The note dialog's Cancel Mail ended the last send; its close box keeps that choice.
    bool mailCancelled = false;
    QString unsentNote; // the note of a send that failed or was cancelled, offered again
};

} // namespace zugpost
