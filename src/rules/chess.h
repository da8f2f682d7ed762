#pragma once

// Standard chess, judged beside the program's own movement rules and never instead of them:
// the program may accept a move that chess refuses, and this layer only says so.

#include "core/game.h"
#include "core/interaction.h"

#include <QChar>
#include <QString>
#include <array>
#include <optional>

namespace zugpost {

enum CastlingRight : quint8 {
    kWhiteShort = 1,
    kWhiteLong = 2,
    kBlackShort = 4,
    kBlackLong = 8,
};

struct ChessPosition {
    // Cells as on Game::board (0 = a8, 63 = h1); the letters "KQRBNP" White, "kqrbnp" Black,
    // 0 for an empty square.
    std::array<char, 64> squares{};
    Side side = Side::White;
    quint8 castling = 0;  // CastlingRight bits
    qint8 enPassant = -1; // the cell a pawn passed over with a double step on the last move
    qint16 halfmoveClock = 0;
    qint16 fullmoveNumber = 1;

    static ChessPosition start();
    // Reads a FEN; the two clocks may be left out. Nothing on malformed text, with the reason
    // in `error` when given.
    static std::optional<ChessPosition> fromFen(const QString& fen, QString* error = nullptr);
    QString fen() const;

    bool operator==(const ChessPosition& o) const;
    bool operator!=(const ChessPosition& o) const { return !(*this == o); }
};

struct ChessMove {
    qint16 from = -1;
    qint16 to = -1;
    std::optional<PieceKind> promotion; // the piece a pawn becomes

    bool operator==(const ChessMove& o) const
    {
        return from == o.from && to == o.to && promotion == o.promotion;
    }
    bool operator!=(const ChessMove& o) const { return !(*this == o); }
};

// A list that never allocates. Before the king's safety is checked, one side's 16 pieces reach
// at most 321 squares (nine queens, two rooks, bishops and knights, the king) and two castlings;
// a board beyond that, which only the program's own rules could make, loses the excess moves.
class ChessMoveList {
public:
    static constexpr int kCapacity = 336;

    void push(const ChessMove& m)
    {
        if (size_ < kCapacity)
            items_[size_++] = m;
    }
    void clear() { size_ = 0; }
    int size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    const ChessMove& operator[](int i) const { return items_[i]; }
    const ChessMove* begin() const { return items_.data(); }
    const ChessMove* end() const { return items_.data() + size_; }
    bool contains(const ChessMove& m) const;

private:
    friend void legalMoves(const ChessPosition&, ChessMoveList&);
    std::array<ChessMove, kCapacity> items_;
    int size_ = 0;
};

enum class ChessStatus { Normal, Check, Checkmate, Stalemate };

// The cell of that side's king, -1 when it has none (the first one when it has several).
int kingCell(const ChessPosition& pos, Side side);
bool isAttacked(const ChessPosition& pos, int cell, Side bySide);
bool inCheck(const ChessPosition& pos, Side side);

// The legal moves of the side to move. A castling is the king's move by two files; a
// promotion comes once for each of the four pieces.
void legalMoves(const ChessPosition& pos, ChessMoveList& out);
ChessMoveList legalMoves(const ChessPosition& pos);

// Plays a legal move (a pawn reaching the last rank without a promotion piece becomes a
// queen). Any other move still gives a valid value, though not one chess could reach.
ChessPosition makeMove(const ChessPosition& pos, const ChessMove& move);

ChessStatus chessStatus(const ChessPosition& pos);

// Neither side can ever mate: kings alone, a king and one knight or bishop against a king, or
// kings and bishops that all stand on squares of one colour.
bool insufficientMaterial(const ChessPosition& pos);

// The same position in the sense of a repetition: the same pieces on the same squares, the same
// side to move, the same castling rights, and the same en passant capture if one can be made.
bool samePosition(const ChessPosition& a, const ChessPosition& b);
quint64 perft(const ChessPosition& pos, int depth);

struct ChessJudgement {
    bool legal = false;
    QString reason; // when not legal: a clause such as "it leaves your king in check"
    // The same in English, for what is written for every reader (a PGN comment).
    const char* englishReason = nullptr;
};

// Judges any gesture of the side to move, also those that only the program's own rules
// allow: from or to may be the spare square, the piece may be the other side's.
ChessJudgement judgeMove(const ChessPosition& pos, const ChessMove& move);

// The position of a game: the pieces of board cells 0..63 (a piece held in `hand` on the
// square it was lifted from) and the side to move as they are.
// The record is read on the assumption that the game began at the start position and that
// the board is the one its last row led to (no replay in progress). A castling right stays
// while its king and rook stand on their start squares and no recorded half-move has left
// or arrived on either square; the en passant cell comes from the last recorded half-move
// when that was a pawn's double step of the side not to move. The half-move clock counts the
// recorded half-moves since the last pawn move or capture.
ChessPosition chessPositionOf(const Game& game, const Hand& hand = Hand());

} // namespace zugpost
