#include "bench_game.h"

#include "core/board_setup.h"
#include "files/game_file.h"
#include "notation/drop.h"
#include "notation/pickup.h"

#include <cstdio>
#include <cstdlib>

namespace zugpost::bench {

namespace {

void play(Context& cx, const char* from, const char* to)
{
    const Side side = cx.game.sideToMove;
    pickUp(cx, cellOf(from));
    dropPiece(cx, cellOf(to));
    if (cx.game.sideToMove == side) {
        std::fprintf(stderr, "the move %s-%s was refused\n", from, to);
        std::abort();
    }
}

} // namespace

Session::Session()
{
    setUpBoard(cx);
}

int cellOf(const char* square)
{
    return (8 - (square[1] - '0')) * 8 + (square[0] - 'a');
}

void playGame(Context& cx, int rows)
{
    // Only moves chess allows as well: another would be asked about, and the quiet shell says No.
    static const char* const opening[][2] = {
        {"e2", "e4"}, {"g8", "h6"}, {"e4", "e5"}, {"d7", "d5"}, {"e5", "d6"}, {"e7", "e6"},
        {"d6", "c7"}, {"f8", "e7"}, {"c7", "d8"}, {"e7", "d8"}, {"g1", "f3"}, {"e8", "g8"},
        {"f1", "e2"}, {"b8", "c6"}, {"e1", "g1"}, {"c6", "b8"}};
    static const char* const shuffle[][2] = {
        {"b1", "c3"}, {"b8", "c6"}, {"c3", "b1"}, {"c6", "b8"}};
    for (const auto& m : opening)
        play(cx, m[0], m[1]);
    for (int half = 0; cx.game.record.upperBound() < rows || cx.game.sideToMove != Side::White;
         ++half)
        play(cx, shuffle[half % 4][0], shuffle[half % 4][1]);
    cx.interaction.noteText = QStringLiteral("Your move.");
    cx.game.record.mailOptions.includeMoveList = true;
    cx.game.record.mailOptions.includeBoard = true;
}

void saveBenchGame(int rows, const QString& path)
{
    Session s;
    playGame(s.cx, rows);
    if (!saveGame(s.cx, path) || s.shell.messageCount != 0) {
        std::fprintf(stderr, "the game of %d rows could not be saved\n", rows);
        std::abort();
    }
}

} // namespace zugpost::bench
