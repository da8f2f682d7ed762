#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>
#include <array>

namespace zugpost {

// Cells 0..63 are the squares (0 = a8, 63 = h1); 64 is the piece in hand, 65 the spare square.
constexpr int kHand = 64;
constexpr int kSpare = 65;
constexpr int kCellCount = 66;

// Truth values of the game state.
constexpr qint16 kTrue = -1;
constexpr qint16 kFalse = 0;

struct BoardCell {
    QString piece; // "K".."P" White, "k".."p" Black, "" empty
    qint16 gridCode = 0;

    bool operator==(const BoardCell& o) const { return piece == o.piece && gridCode == o.gridCode; }
    bool operator!=(const BoardCell& o) const { return !(*this == o); }
};

struct HalfMove {
    qint16 fromSquare = 0; // -1: this side has not moved in the row
    qint16 toSquare = 0;
    QString piece;
    QString captured;
    QString promotion;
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

    bool operator==(const MoveRow& o) const { return half == o.half; }
    bool operator!=(const MoveRow& o) const { return !(*this == o); }
};

// The one game the program holds, with every variable that the procedures share.
struct Game {
    std::array<BoardCell, kCellCount> board;
    QVector<MoveRow> moves = QVector<MoveRow>(1); // row 0 is never used
    qint16 sideToMove = 0;
    qint16 dragFrom = 0;
    QString gamePath;
    qint16 gameModified = kFalse;
    qint16 boardFlipped = 0;
    QString CRLF;

    qint16 enPassantSquare = 0;
    qint16 enPassantAge = 0;
    qint16 replaying = kFalse;
    qint16 replayRow = 0;
    QString promotionPiece;
    qint16 castleLong = kFalse;
    qint16 castleShort = kFalse;
    qint16 enPassantCapture = kFalse;
    // A piece is in the hand: from a pick-up until its drop or the drag time-out.
    bool pieceInHand = false;
    // A replayed promotion found no piece letter in its record and became a queen.
    bool replayPromotionDamaged = false;

    // Mail options of the current game.
    qint16 mailOptionsSet = kFalse;
    qint16 notationStyle = 0;
    qint16 mailMethod = 0;
    QString mailTo;
    QString mailFile;
    qint16 launchAfterSend = 0;
    QString launchApp;
    qint16 includeMoveList = 0;
    qint16 includeBoard = 0;
    qint16 includeData = 0;

    // Mail settings.
    QString userName;
    QString userAddress;
    QString smtpServer;
    QString mailDomain;
    qint16 mailSecurity = 0; // 0 plain, 1 STARTTLS, 2 TLS
    QString mailLogin;

    QString noteText;

    // The upper bound of `moves`: the number of recorded rows.
    int upperBound() const { return int(moves.size()) - 1; }
};

// Grid code of cell k: 10 x (file + 1) + (row + 1), a8 = 11, h1 = 88.
constexpr qint16 gridCodeOf(int cell)
{
    return qint16(10 * (cell % 8 + 1) + cell / 8 + 1);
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
