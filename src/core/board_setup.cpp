/*
 * Fills, captures and restores the board, writing pieces through setCell so that a cell and its
 * picture stay equal. positionBefore packs each of the 64 squares into one number and
 * restorePosition unpacks it, so the two formulas must change together.
 */
#include "core/board_setup.h"

namespace zugpost {

namespace {

// Indexed by file, a to h, for both sides, so the queens face each other on the d file.
const PieceKind kBackRank[] = {PieceKind::Rook,   PieceKind::Knight, PieceKind::Bishop,
                               PieceKind::Queen,  PieceKind::King,   PieceKind::Bishop,
                               PieceKind::Knight, PieceKind::Rook};

} // namespace

void setCell(Context& cx, int k, const Occupant& piece)
{
    cx.game.board[k].piece = piece;
    cx.screen.pictures[k] = piece;
}

void setUpBoard(Context& cx)
{
    for (int k = 48; k <= 55; ++k)
        setCell(cx, k, Piece{Side::White, PieceKind::Pawn});
    for (int k = 8; k <= 15; ++k)
        setCell(cx, k, Piece{Side::Black, PieceKind::Pawn});
    for (int f = 0; f < 8; ++f) {
        setCell(cx, 56 + f, Piece{Side::White, kBackRank[f]});
        setCell(cx, f, Piece{Side::Black, kBackRank[f]});
    }
    for (int k = 16; k <= 47; ++k)
        setCell(cx, k, std::nullopt);

    cx.screen.moveList.clear();
    cx.screen.moveListTop = 0;
    cx.screen.marks = Screen::Marks();
    cx.screen.moveListChangedFrom = 0;

    for (int k = 0; k < 64; ++k)
        cx.game.board[k].gridCode = gridCodeOf(k);

    cx.game.gameModified = false;
    cx.game.sideToMove = Side::White;
    cx.game.positionsBefore.clear();
    cx.game.positionsKnown = true;
}

PositionBefore positionBefore(const Game& game, int from)
{
    Q_ASSERT(from >= 0 && from < 64);
    // 0 marks an empty square, so pieces start at 1: side 1 with kind 0 gives 1 + 6 + 0 = 7. A
    // kind above 5 would collide with the other side's codes.
    const auto code = [](const Occupant& piece) {
        return piece ? quint8(1 + 6 * int(piece->side) + int(piece->kind)) : quint8(0);
    };
    PositionBefore p;
    for (int k = 0; k < 64; ++k)
        p.squares[k] = code(game.board[k].piece);
    // The lifted piece is in the hand cell, so the loop did not find it on its own square.
    p.squares[from] = code(game.board[kHand].piece);
    p.sideToMove = game.sideToMove;
    p.enPassantSquare = quint8(game.enPassantSquare);
    p.enPassantAge = quint8(game.enPassantAge);
    return p;
}

void restorePosition(Context& cx, const PositionBefore& position)
{
    for (int k = 0; k < 64; ++k) {
        // An empty square becomes -1; code 7 becomes 6, which gives side 6 / 6 = 1 and kind 6 % 6
        // = 0.
        const int code = position.squares[k] - 1;
        const Occupant piece =
            code < 0 ? Occupant() : Occupant(Piece{Side(code / 6), PieceKind(code % 6)});
        // The picture is compared too, so it is renewed even where the piece already matches.
        if (cx.game.board[k].piece != piece || cx.screen.pictures[k] != piece)
            setCell(cx, k, piece);
    }
    cx.game.sideToMove = position.sideToMove;
    cx.game.enPassantSquare = position.enPassantSquare;
    cx.game.enPassantAge = position.enPassantAge;
}

void turnBoard(Context& cx)
{
    GameRecord& record = cx.game.record;
    record.sidePlayed = opponentOf(record.sidePlayed);
    cx.game.gameModified = true;
}

} // namespace zugpost
