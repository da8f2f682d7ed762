// Timings of the logic on its own, without a window. The games are played through the same
// pick-up and drop as a player's mouse, then saved, so they are games the program itself wrote.
#include "bench_game.h"
#include "files/game_file.h"
#include "files/games_folder.h"
#include "files/received_text.h"
#include "mail/compose.h"
#include "mail/smtp_message.h"
#include "notation/drop.h"
#include "notation/move_list.h"
#include "notation/pickup.h"
#include "notation/record.h"
#include "quiet_shell.h"
#include "settings/settings_file.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

using namespace zugpost;
using zugpost::bench::cellOf;
using zugpost::bench::playGame;
using zugpost::bench::Session;

namespace {

fuzz::ScratchHome& home()
{
    static fuzz::ScratchHome h;
    return h;
}

// The saved game of `rows` rows, made once.
QString savedGame(int rows)
{
    static std::map<int, QString> paths;
    auto found = paths.find(rows);
    if (found != paths.end())
        return found->second;
    const QString path = home().path(QStringLiteral("game%1.zgp").arg(rows));
    bench::saveBenchGame(rows, path);
    return paths[rows] = path;
}

void BM_LoadReplay(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const QString path = savedGame(rows);
    Session s;
    for (auto _ : state) {
        loadGame(s.cx, path);
        benchmark::DoNotOptimize(s.game.board);
    }
    if (s.game.record.upperBound() != rows || s.shell.messageCount != 0)
        state.SkipWithError("the game did not load whole");
    state.counters["per_row"] = benchmark::Counter(
        rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadReplay)->Arg(50)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// Recording White's move in row 301: the notation and the refill of the 300-line move list.
void BM_RecordMove(benchmark::State& state)
{
    Session s;
    playGame(s.cx, int(state.range(0)));
    Game& g = s.game;
    const int from = cellOf("b1"), to = cellOf("c3");
    const Verdict verdict = judge(g, {from, to});
    for (auto _ : state) {
        g.board[kHand] = g.board[from];
        g.board[from].piece.reset();
        recordMove(s.cx, from, to, verdict);
        fillMoveList(s.cx);
        state.PauseTiming();
        g.record.moves.removeLast();
        g.board[from] = g.board[kHand];
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordMove)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_FillMoveList(benchmark::State& state)
{
    Session s;
    playGame(s.cx, int(state.range(0)));
    for (auto _ : state) {
        fillMoveList(s.cx);
        benchmark::DoNotOptimize(s.screen.moveList);
    }
}
BENCHMARK(BM_FillMoveList)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_SaveGame(benchmark::State& state)
{
    home();
    Session s;
    playGame(s.cx, int(state.range(0)));
    const QString path = home().path(QStringLiteral("save.zgp"));
    for (auto _ : state)
        if (!saveGame(s.cx, path))
            state.SkipWithError("SaveGame failed");
}
BENCHMARK(BM_SaveGame)->Arg(1000)->Unit(benchmark::kMillisecond);

// One key near the end of a 200-line settings file: the reader scans the whole file.
void BM_ReadSetting(benchmark::State& state)
{
    home();
    QByteArray text = "[mail]\n";
    for (int i = 0; i < 97; ++i)
        text += "txtKey" + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\n";
    text += "[default]\n";
    for (int i = 0; i < 100; ++i)
        text += "chkKey" + QByteArray::number(i) + "= " + QByteArray::number(i) + "\n";
    text += "txtFile=C:\\games\\reply.txt\n";
    QFile file(settingsFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(text);
    file.close();

    fuzz::QuietShell shell;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            readSetting(shell, QStringLiteral("default"), QStringLiteral("txtFile")));
}
BENCHMARK(BM_ReadSetting)->Unit(benchmark::kMicrosecond);

// The Games window's listing of a folder of 200 games from 20 to 300 rows: every file is read
// and parsed whole.
void BM_ListGames(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QString folder = home().path(QStringLiteral("games%1").arg(count));
    bench::writeGamesFolder(folder, count);
    for (auto _ : state) {
        const QList<GameSummary> games = listGames(folder, QDateTime::currentDateTime());
        if (games.size() != count)
            state.SkipWithError("not every game was listed");
        benchmark::DoNotOptimize(games);
    }
}
BENCHMARK(BM_ListGames)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_ComposeMessage(benchmark::State& state)
{
    Session s;
    playGame(s.cx, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(composeMessage(s.cx));
}
BENCHMARK(BM_ComposeMessage)->Arg(300)->Unit(benchmark::kMicrosecond);

// The message as it goes to the server: headers and the quoted-printable body.
void BM_BuildSmtpMessage(benchmark::State& state)
{
    Session s;
    playGame(s.cx, int(state.range(0)));
    s.game.record.title = QStringLiteral("Game 1");
    const SmtpRequest request = bench::mailRequest(s.cx);
    for (auto _ : state)
        benchmark::DoNotOptimize(buildSmtpMessage(request));
}
BENCHMARK(BM_BuildSmtpMessage)->Arg(300)->Unit(benchmark::kMicrosecond);

// Finding the game in an mbox of ordinary mail with one game mail in the middle.
void BM_ReadReceivedMbox(benchmark::State& state)
{
    Session s;
    playGame(s.cx, 20);
    const QByteArray mbox =
        bench::mboxWith(int(state.range(0)), buildSmtpMessage(bench::mailRequest(s.cx)));
    for (auto _ : state) {
        const ReceivedText received = readReceivedText(mbox);
        if (!received.game)
            state.SkipWithError("the game was not found");
        benchmark::DoNotOptimize(received);
    }
}
BENCHMARK(BM_ReadReceivedMbox)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
