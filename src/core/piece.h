#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace zugpost {

enum class Side { White, Black };

constexpr Side opponentOf(Side side)
{
    return side == Side::White ? Side::Black : Side::White;
}

enum class PieceKind { King, Queen, Rook, Bishop, Knight, Pawn };

struct Piece {
    Side side = Side::White;
    PieceKind kind = PieceKind::Pawn;

    bool operator==(const Piece& o) const { return side == o.side && kind == o.kind; }
    bool operator!=(const Piece& o) const { return !(*this == o); }
};

// What a cell holds: a piece, or nothing.
using Occupant = std::optional<Piece>;

// The letters of the game file, the notation and the pictures' names: "KQRBNP" for the kinds,
// upper case for White's pieces and lower case for Black's.
QChar kindLetter(PieceKind kind);
std::optional<PieceKind> kindOfLetter(QChar letter); // either case
QChar pieceLetter(Piece piece);
std::optional<Piece> pieceOfLetter(QChar letter);

// The piece's name in a sentence: "white king", "black queen", ...
QString pieceName(Piece piece);

// A cell's occupant as the game file writes it: its letter, or empty text for none.
QString occupantText(const Occupant& occupant);
// The occupant a text names: a piece for one piece letter, nothing for any other text.
Occupant occupantOfText(QStringView text);

} // namespace zugpost
