#pragma once

#include "core/game_record.h"
#include "core/whole_file.h"

#include <QString>
#include <QVector>
#include <array>

namespace zugpost {

struct BoardCell {
    Occupant piece;
    int gridCode = 0;

    bool operator==(const BoardCell& o) const { return piece == o.piece && gridCode == o.gridCode; }
    bool operator!=(const BoardCell& o) const { return !(*this == o); }
};

using Board = std::array<BoardCell, kCellCount>;

// The squares, the side to move and the en passant state as they stood before a half-move,
// packed small, so that Take back goes back to them without replaying the game.
struct PositionBefore {
    std::array<quint8, 64> squares{}; // 0 for an empty square, else 1 + 6 * side + kind
    Side sideToMove = Side::White;
    quint8 enPassantSquare = 0;
    quint8 enPassantAge = 0;
};

// The game being played: its record, the position the record leads to, and how it stands to its
// file and to its mail options.
struct Game {
    GameRecord record;

    Board board;
    Side sideToMove = Side::White;
    int enPassantSquare = 0;
    int enPassantAge = 0;
    // The position before each half-move of the record, while these are the positions a replay
    // of the record goes through: a move on or off the spare square makes them unknown until
    // the next replay, which starts from the spare square as it is.
    QVector<PositionBefore> positionsBefore;
    bool positionsKnown = true;

    QString gamePath;
    FileStamp fileStamp; // what `gamePath` held when the game was last opened from or saved to it
    bool gameModified = false;
    bool mailOptionsSet = false;
    // The options came with a game file and have not been confirmed in Mail Options in this
    // run: its mail file and its program to start are shown to the user before they are used.
    bool mailOptionsFromFile = false;
    // What Mail Options says beside the recipient until the options are confirmed: the address
    // a received game named instead of its sender, or a recipient or sender refused. Options
    // with such a note are shown before the first send.
    QString recipientNote;
    MailSetupValues mailSetup; // the account the game is sent from
    // The opponent's name as the mail the game came in gives it; not saved with the game.
    QString opponentName;
};

} // namespace zugpost
