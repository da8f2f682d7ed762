#pragma once

#include "core/mail_values.h"
#include "core/piece.h"

#include <QString>
#include <QVector>
#include <QtGlobal>
#include <array>

namespace zugpost {

// Cells 0..63 are the squares (0 = a8, 63 = h1); 64 is the piece in hand, 65 the spare square.
constexpr int kHand = 64;
constexpr int kSpare = 65;
constexpr int kCellCount = 66;

// True for the cells that have a square image taking part in moves: 0..63 and 65.
constexpr bool isSquareImage(int k)
{
    return (k >= 0 && k < 64) || k == kSpare;
}

struct BoardCell {
    Occupant piece;
    int gridCode = 0;

    bool operator==(const BoardCell& o) const { return piece == o.piece && gridCode == o.gridCode; }
    bool operator!=(const BoardCell& o) const { return !(*this == o); }
};

// The longest text a half-move's notation can hold. This program writes at most 7 characters
// (a piece, a whole source square, "x" and the target, as in "Qa1xb2", or the en passant
// "exd6en"; then the check mark); 12 leaves room for the promotion and mate marks of other
// notations ("exd8=Q#"). A longer text read from a file is damage.
constexpr int kMaxNotationLength = 12;

struct HalfMove {
    int fromSquare = 0; // -1: this side has not moved in the row
    int toSquare = 0;
    Occupant piece;
    Occupant captured;
    std::optional<Piece> promotion; // the piece a pawn became
    QString notation;

    bool operator==(const HalfMove& o) const
    {
        return fromSquare == o.fromSquare && toSquare == o.toSquare && piece == o.piece &&
               captured == o.captured && promotion == o.promotion && notation == o.notation;
    }
    bool operator!=(const HalfMove& o) const { return !(*this == o); }
};

struct MoveRow {
    std::array<HalfMove, 2> half; // 0 White, 1 Black

    HalfMove& of(Side side) { return half[side == Side::White ? 0 : 1]; }
    const HalfMove& of(Side side) const { return half[side == Side::White ? 0 : 1]; }

    bool operator==(const MoveRow& o) const { return half == o.half; }
    bool operator!=(const MoveRow& o) const { return !(*this == o); }
};

using Board = std::array<BoardCell, kCellCount>;

// The one game the program holds, with every variable that the procedures share.
struct Game {
    Board board;
    QVector<MoveRow> moves = QVector<MoveRow>(1); // row 0 is never used
    Side sideToMove = Side::White;
    int dragFrom = 0;
    QString gamePath;
    bool gameModified = false;
    // The side the user plays, which the board is shown from; the game file stores it.
    Side sidePlayed = Side::White;

    int enPassantSquare = 0;
    int enPassantAge = 0;
    bool replaying = false;
    int replayRow = 0;
    // A typed move names its promotion piece: the drop takes it instead of asking.
    std::optional<PieceKind> typedPromotion;
    bool castleLong = false;
    bool castleShort = false;
    bool enPassantCapture = false;
    // A piece is in the hand: from a pick-up until its drop or the drag time-out.
    bool pieceInHand = false;
    // A replayed promotion found no piece letter in its record and became a queen.
    bool replayPromotionDamaged = false;

    bool mailOptionsSet = false;
    // The options came with a game file and have not been confirmed in Mail Options in this
    // run: its mail file and its program to start are shown to the user before they are used.
    bool mailOptionsFromFile = false;
    MailOptionsValues mailOptions; // of the current game
    MailSetupValues mailSetup;

    QString noteText;
    // The note dialog's Cancel Mail ended the last send; its close box keeps that choice.
    bool mailCancelled = false;

    // The upper bound of `moves`: the number of recorded rows.
    int upperBound() const { return int(moves.size()) - 1; }
};

// Grid code of cell k: 10 x (file + 1) + (row + 1), a8 = 11, h1 = 88.
constexpr int gridCodeOf(int cell)
{
    return 10 * (cell % 8 + 1) + cell / 8 + 1;
}
// The cell of a grid code; meaningful for the codes of cells 0..63.
constexpr int cellOfGridCode(int code)
{
    return 8 * (code % 10) + code / 10 - 9;
}

// Square names as the notation writes them; cell 65 reads b0.
QChar fileLetter(int cell);
int rankDigit(int cell);
QString squareName(int cell);

} // namespace zugpost
