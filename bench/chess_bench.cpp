// Timings of the chess layer, which judges every move the player makes and every move of an
// exported game, so it must stay far below anything a person could notice.
#include "rules/chess.h"
#include "rules/san.h"

#include <benchmark/benchmark.h>

using namespace zugpost;

namespace {

// A busy middlegame: both sides castle either way, pins, checks, en passant and promotions
// all nearby; 48 legal moves.
ChessPosition middlegame()
{
    return *ChessPosition::fromFen(
        QStringLiteral("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"));
}

void BM_ChessLegalMoves(benchmark::State& state)
{
    const ChessPosition pos = middlegame();
    ChessMoveList moves;
    for (auto _ : state) {
        legalMoves(pos, moves);
        benchmark::DoNotOptimize(moves.size());
    }
}
BENCHMARK(BM_ChessLegalMoves)->Unit(benchmark::kMicrosecond);

void BM_ChessSanOfEveryMove(benchmark::State& state)
{
    const ChessPosition pos = middlegame();
    const ChessMoveList moves = legalMoves(pos);
    for (auto _ : state)
        for (const ChessMove& m : moves)
            benchmark::DoNotOptimize(san(pos, m));
}
BENCHMARK(BM_ChessSanOfEveryMove)->Unit(benchmark::kMicrosecond);

void BM_ChessPerft3FromTheStart(benchmark::State& state)
{
    const ChessPosition pos = ChessPosition::start();
    for (auto _ : state)
        benchmark::DoNotOptimize(perft(pos, 3));
}
BENCHMARK(BM_ChessPerft3FromTheStart)->Unit(benchmark::kMicrosecond);

} // namespace
