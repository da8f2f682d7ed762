// Timings of the logic on its own, without a window.
#include "quiet_shell.h"
#include "settings/profile.h"

#include <QFile>
#include <benchmark/benchmark.h>

using namespace zugpost;

namespace
{

fuzz::ScratchHome& home()
{
    static fuzz::ScratchHome h;
    return h;
}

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
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
    file.close();

    fuzz::QuietShell shell;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            GetProfile(shell, QStringLiteral("default"), QStringLiteral("txtFile")));
}
BENCHMARK(BM_GetProfile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
