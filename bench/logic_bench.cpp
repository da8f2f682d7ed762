// Timings of the logic on its own, without a window. The games are played through the same
// pick-up and drop as a player's mouse, then saved, so they are games the program itself wrote.
#include "core/board_setup.h"
#include "files/game_file.h"
#include "mail/compose.h"
#include "mail/smtp_message.h"
#include "notation/drop.h"
#include "notation/move_list.h"
#include "notation/pickup.h"
#include "notation/record.h"
#include "quiet_shell.h"
#include "settings/profile.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

using namespace zugpost;

namespace {

fuzz::ScratchHome& home()
{
    static fuzz::ScratchHome h;
    return h;
}

int cellOf(const char* square)
{
    return (8 - (square[1] - '0')) * 8 + (square[0] - 'a');
}

// A program's worth of state around one game.
struct Session {
    Game game;
    Screen screen;
    fuzz::QuietShell shell;
    Context cx{game, screen, shell};
    Session() { new_board(cx); }
};

void play(Context& cx, const char* from, const char* to)
{
    const qint16 side = cx.game.sideToMove;
    glbMouseDown(cx, qint16(cellOf(from)));
    glbDragDrop(cx, qint16(cellOf(to)));
    if (cx.game.sideToMove == side) {
        std::fprintf(stderr, "the move %s-%s was refused\n", from, to);
        std::abort();
    }
}

// Eight rows of chess with an en passant capture, a promotion with capture and both castlings
// (a move chess refuses would be asked about, and the quiet shell answers No), then
// knights going out and back until the game has `rows` rows.
void playGame(Context& cx, int rows)
{
    static const char* const opening[][2] = {
        {"e2", "e4"}, {"g8", "h6"}, {"e4", "e5"}, {"d7", "d5"}, {"e5", "d6"}, {"e7", "e6"},
        {"d6", "c7"}, {"f8", "e7"}, {"c7", "d8"}, {"e7", "d8"}, {"g1", "f3"}, {"e8", "g8"},
        {"f1", "e2"}, {"b8", "c6"}, {"e1", "g1"}, {"c6", "b8"}};
    static const char* const shuffle[][2] = {
        {"b1", "c3"}, {"b8", "c6"}, {"c3", "b1"}, {"c6", "b8"}};
    for (const auto& m : opening)
        play(cx, m[0], m[1]);
    for (int half = 0; cx.game.upperBound() < rows || cx.game.sideToMove != 0; ++half)
        play(cx, shuffle[half % 4][0], shuffle[half % 4][1]);
    cx.game.noteText = QStringLiteral("Your move.");
    cx.game.mailOptions.includeMoveList = 1;
    cx.game.mailOptions.includeBoard = 1;
}

// The saved game of `rows` rows, made once.
QString savedGame(int rows)
{
    static std::map<int, QString> paths;
    auto found = paths.find(rows);
    if (found != paths.end())
        return found->second;
    home();
    Session s;
    playGame(s.cx, rows);
    const QString path = home().path(QStringLiteral("game%1.zgp").arg(rows));
    if (!SaveGame(s.cx, path) || s.shell.messageCount != 0)
        std::abort();
    return paths[rows] = path;
}

void BM_LoadReplay(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const QString path = savedGame(rows);
    Session s;
    for (auto _ : state) {
        LoadGame(s.cx, path);
        benchmark::DoNotOptimize(s.game.board);
    }
    if (s.game.upperBound() != rows || s.shell.messageCount != 0)
        state.SkipWithError("the game did not load whole");
    state.counters["per_row"] = benchmark::Counter(
        rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadReplay)->Arg(50)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// Recording White's move in row 301: the notation and the refill of the 300-line move list.
void BM_AddMove(benchmark::State& state)
{
    Session s;
    playGame(s.cx, int(state.range(0)));
    Game& g = s.game;
    const int from = cellOf("b1"), to = cellOf("c3");
    for (auto _ : state) {
        g.board[kHand] = g.board[from];
        g.board[from].piece.clear();
        addmove(s.cx, qint16(from), qint16(to));
        DrawMoveList(s.cx);
        state.PauseTiming();
        g.moves.removeLast();
        g.board[from] = g.board[kHand];
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddMove)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_DrawMoveList(benchmark::State& state)
{
    Session s;
    playGame(s.cx, int(state.range(0)));
    for (auto _ : state) {
        DrawMoveList(s.cx);
        benchmark::DoNotOptimize(s.screen.moveList);
    }
}
BENCHMARK(BM_DrawMoveList)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_SaveGame(benchmark::State& state)
{
    home();
    Session s;
    playGame(s.cx, int(state.range(0)));
    const QString path = home().path(QStringLiteral("save.zgp"));
    for (auto _ : state)
        if (!SaveGame(s.cx, path))
            state.SkipWithError("SaveGame failed");
}
BENCHMARK(BM_SaveGame)->Arg(1000)->Unit(benchmark::kMillisecond);

// One key near the end of a 200-line settings file: the reader scans the whole file.
void BM_GetProfile(benchmark::State& state)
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
            GetProfile(shell, QStringLiteral("default"), QStringLiteral("txtFile")));
}
BENCHMARK(BM_GetProfile)->Unit(benchmark::kMicrosecond);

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
    SmtpRequest request;
    request.senderAddress = QStringLiteral("anna@example.org");
    request.senderName = QStringLiteral("Anna Berg");
    request.recipient = QStringLiteral("jörg@example.net");
    request.subject = QStringLiteral("Zugpost: Game 1");
    request.body = composeMessage(s.cx);
    request.date = QDateTime(QDate(2026, 12, 23), QTime(14, 5, 9), Qt::OffsetFromUTC, 3600);
    request.messageId = QStringLiteral("1@example.org");
    for (auto _ : state)
        benchmark::DoNotOptimize(buildSmtpMessage(request));
}
BENCHMARK(BM_BuildSmtpMessage)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
