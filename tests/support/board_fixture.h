#pragma once

#include "core/board_setup.h"
#include "notation/drop.h"
#include "notation/pickup.h"
#include "scratch.h"

#include <QStringList>

namespace zugpost::test {

// The cell of a square name: "a8" = 0, "h1" = 63, "b0" = the spare square.
inline qint16 cell(const QString& name)
{
    if (name == QLatin1String("b0"))
        return kSpare;
    return qint16(8 * (8 - name.mid(1).toInt()) + (name.at(0).unicode() - 'a'));
}

// Empties the squares and the spare square of a set-up board and places pieces written as
// "Ke1 rh8 Pe2".
inline void placePieces(Context& cx, const QString& pieces)
{
    setUpBoard(cx);
    for (int k = 0; k < 64; ++k)
        setCell(cx, k, std::nullopt);
    setCell(cx, kSpare, std::nullopt);
    for (const QString& p : pieces.split(u' ', Qt::SkipEmptyParts))
        setCell(cx, cell(p.mid(1)), occupantOfText(p.left(1)));
}

// The same on a bare game, for questions that need no screen: grid codes set, nothing else.
inline void placePieces(Game& game, const QString& pieces)
{
    for (int k = 0; k < 64; ++k)
        game.board[k] = {std::nullopt, gridCodeOf(k)};
    game.board[kSpare] = {std::nullopt, 0};
    for (const QString& p : pieces.split(u' ', Qt::SkipEmptyParts))
        game.board[cell(p.mid(1))].piece = occupantOfText(p.left(1));
}

// The whole gesture of a player: press on `from`, release over `to`.
inline void drag(Context& cx, const QString& from, const QString& to)
{
    pickUp(cx, cell(from));
    mouseRelease(cx, cell(from), cell(to));
}

// Plays moves written as "e2e4 e7e5 g1f3" one after the other.
inline void playMoves(Context& cx, const QString& moves)
{
    for (const QString& m : moves.split(u' ', Qt::SkipEmptyParts))
        drag(cx, m.left(2), m.mid(2, 2));
}

// The 64 squares as one text, "." for an empty square, rank 8 first.
inline QString boardText(const Game& game)
{
    QString text;
    for (int k = 0; k < 64; ++k)
        text += game.board[k].piece ? occupantText(game.board[k].piece) : QStringLiteral(".");
    return text;
}

// Every square image shows the picture of its cell's letter.
inline bool picturesMatch(const Game& game, const Screen& screen)
{
    for (int k = 0; k < 64; ++k)
        if (screen.pictures[k] != game.board[k].piece)
            return false;
    return screen.pictures[kSpare] == game.board[kSpare].piece;
}

inline const char* const kStartBoard =
    "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR";

} // namespace zugpost::test
