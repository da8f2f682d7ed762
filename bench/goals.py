#!/usr/bin/env python3
"""Takes the timings of scripts/bench.sh and prints them as one table with the goals.

usage: goals.py --bin BUILD_DIR --display N --cpu CPU --work DIR [--logic JSON] [SERIES...]

Start-up: bench/startup_probe launches two programs in turn under the X server; a row is the
median of the ratios of runs taken side by side. Window rows: bench/window_bench, held on one
CPU, on the X server and on the offscreen platform; a row is the median of its runs, or of the
differences of two timings taken side by side. Every row has a 95 % bootstrap interval of its
median. A goal is met when the median is within the goal and the interval ends within the goal
plus 0.02 (ratios) or plus 2 % of the goal (times). A series of runs goes on in batches while
one of its goals is undecided (neither met nor missed with the interval's lower end beyond the
goal), up to 150 runs or two minutes.

SERIES names what to run (all when none is named): startup, startup-game, open, edit, games,
mail, import4000, import20000, mbox, board, and logic for the table of the JSON file. The exit status
is 1 when a goal is not met.
"""
import argparse
import json
import os
import random
import statistics
import subprocess
import sys
import time

BATCH = 15  # runs a series starts with and adds while undecided
BATCH_SECONDS = 20  # fewer runs a batch when one takes longer, but at least MIN_BATCH
MIN_BATCH = 3
CAP_RUNS = 150
CAP_SECONDS = 120
RESAMPLES = 2000
RATIO_MARGIN = 0.02
TIME_MARGIN = 0.02  # of the goal

LOGIC_LABELS = {
    "BM_LoadReplay": "loadGame + replayGame, {} rows",
    "BM_RecordMove": "recordMove + fillMoveList at move {}",
    "BM_FillMoveList": "fillMoveList alone at move {}",
    "BM_SaveGame": "saveGame, {} rows",
    "BM_ReadSetting": "readSetting, one key of a 200-line file",
    "BM_ListGames": "Games window listing of {} games",
    "BM_ComposeMessage": "composeMessage, {}-row game",
    "BM_BuildSmtpMessage": "buildSmtpMessage, {}-row game",
    "BM_ReadReceivedMbox": "readReceivedText, mbox of {} messages",
    "BM_ChessLegalMoves": "chess: legal moves of a middlegame",
    "BM_ChessSanOfEveryMove": "chess: SAN of its 48 moves",
    "BM_ChessPerft3FromTheStart": "chess: perft 3 from the start (8,902)",
}


class Failure(Exception):
    pass


class Row:
    """One line of the table: how a run gives its value, and the goal, if any."""

    def __init__(self, label, value, goal=None, ratio=False, difference=False, kib=False):
        self.label = label
        self.value = value
        self.goal = goal
        self.ratio = ratio
        self.difference = difference
        self.kib = kib
        self.values = []

    def limit(self):
        return self.goal + (RATIO_MARGIN if self.ratio else TIME_MARGIN * self.goal)

    def summary(self):
        values = self.values
        median = statistics.median(values)
        rng = random.Random(len(values))  # the same figures give the same interval
        medians = sorted(
            statistics.median(rng.choices(values, k=len(values))) for _ in range(RESAMPLES))
        low, high = medians[int(0.025 * RESAMPLES)], medians[int(0.975 * RESAMPLES) - 1]
        if self.goal is None:
            verdict = ""
        elif median <= self.goal and high <= self.limit():
            verdict = "met"
        elif low > self.goal:
            verdict = "MISSED"
        else:
            verdict = "undecided"
        return median, low, high, verdict

    def decided(self):
        return self.goal is None or self.summary()[3] != "undecided"

    def figure(self, v, signed=True):
        if self.ratio:
            return f"{v:.3f}x"
        if self.kib:
            return f"{v / 1024:.1f} MiB"
        sign = "+" if signed and self.difference and v > 0 else ""
        size = abs(v)
        if size >= 1000:
            return f"{sign}{v / 1000:.2f} s"
        return f"{sign}{v:.{0 if size >= 100 else 1 if size >= 10 else 2}f} ms"

    def line(self):
        median, low, high, verdict = self.summary()
        goal = ""
        if self.goal is not None:
            goal = f"<= {self.goal:.2f}x" if self.ratio else f"<= {self.figure(self.goal, False)}"
            if verdict == "undecided":
                verdict = "MISSED*"
        spread = f"{self.figure(low)} .. {self.figure(high)}"
        return (f"  {self.label:54} {self.figure(median):>9} {spread:>22} {goal:>10}  "
                f"{verdict:7} {len(self.values):4}")


def ratio(key):
    return lambda run: run["a_" + key] / run["b_" + key]


def key(name):
    return lambda run: run[name]


def less(a, b):
    return lambda run: run[a] - run[b]


class Probe:
    """Start-up pairs from bench/startup_probe: program A, then program B, in turn."""

    def __init__(self, name, args, a, b, rows):
        self.name, self.args, self.a, self.b, self.rows = name, args, a, b, rows
        self.warm_up = False  # the probe launches each program once before it counts

    def prepare(self):
        pass

    def take(self, runs):
        samples = os.path.join(self.args.work, "samples.tsv")
        env = dict(os.environ, DISPLAY=f":{self.args.display}",
                   HOME=os.path.join(self.args.work, "home"),
                   XDG_CONFIG_HOME=os.path.join(self.args.work, "home", ".config"),
                   XDG_RUNTIME_DIR=os.path.join(self.args.work, "xdg"),
                   QT_QPA_PLATFORM="xcb", QT_QPA_PLATFORMTHEME="")
        probe = os.path.join(self.args.bin, "bench", "startup_probe")
        done = subprocess.run([probe, "--samples", samples, str(runs), *self.a, "--", *self.b],
                              env=env, cwd=os.path.join(self.args.work, "run"),
                              capture_output=True, text=True)
        if done.returncode != 0:
            raise Failure(f"startup_probe failed:\n{done.stdout}{done.stderr}")
        runs_of = {"A": [], "B": []}
        with open(samples) as f:
            for line in f:
                who, ms, kib, frame = line.split("\t")
                runs_of[who].append({"map": float(ms), "kib": float(kib), "frame": float(frame)})
        pairs = []
        for a, b in zip(runs_of["A"], runs_of["B"]):
            pair = {"a_" + k: v for k, v in a.items()}
            pair.update({"b_" + k: v for k, v in b.items()})
            pairs.append(pair)
        return pairs


class WindowBench:
    """A running bench/window_bench, asked for runs a batch at a time."""

    def __init__(self, args, platform):
        env = dict(os.environ, QT_QPA_PLATFORM=platform, QT_QPA_PLATFORMTHEME="",
                   XDG_RUNTIME_DIR=os.path.join(args.work, "xdg"))
        if platform == "xcb":
            env["DISPLAY"] = f":{args.display}"
        else:
            env.pop("DISPLAY", None)
        self.log_path = os.path.join(args.work, f"window-{platform}.log")
        self.log = open(self.log_path, "w")
        # Held on one CPU: moved between CPUs by the scheduler of a virtual machine, the same
        # work took 5.5 ms instead of 3.3.
        self.process = subprocess.Popen(
            ["taskset", "-c", str(args.cpu), os.path.join(args.bin, "bench", "window_bench")],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, env=env,
            cwd=args.work)

    def take(self, series, runs):
        """The runs of `series`; 0 runs only makes what the series opens."""
        try:
            self.process.stdin.write(f"{series} {runs}\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            pass  # it has ended: what it said is in its log, read below
        results = []
        for line in self.process.stdout:
            line = line.rstrip("\n")
            if line == "done":
                return results
            fields = line.split("\t")[1:]
            results.append({k: float(v) for k, v in (f.split("=") for f in fields)})
        self.log.flush()
        with open(self.log_path) as f:
            raise Failure(f"window_bench ended in the series {series}:\n{f.read()}")

    def close(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        self.process.wait()
        self.log.close()


class Window:
    def __init__(self, name, bench, series, rows):
        self.name, self.bench, self.series, self.rows = name, bench, series, rows
        self.warm_up = True

    def prepare(self):
        self.bench.take(self.series, 0)

    def take(self, runs):
        return self.bench.take(self.series, runs)


def measure(series):
    """Takes runs until every goal of the series is decided, or the cap is reached."""
    series.prepare()
    started = time.monotonic()
    runs = []
    batch = BATCH
    if series.warm_up:
        first = series.take(1)
        seconds = time.monotonic() - started
        # A run of over a second owes nothing to warm caches: it counts.
        if seconds > 1:
            runs += first
        batch = max(MIN_BATCH, min(BATCH, int(BATCH_SECONDS / seconds)))
    goals = [row for row in series.rows if row.goal is not None]
    wanted = batch - len(runs)  # the first batch holds the warm-up run that counted
    while True:
        runs += series.take(wanted)
        wanted = batch
        for row in series.rows:
            row.values = [row.value(run) for run in runs]
        if (not goals or all(row.decided() for row in goals) or len(runs) >= CAP_RUNS
                or time.monotonic() - started >= CAP_SECONDS):
            return time.monotonic() - started


def logic_lines(path):
    with open(path) as f:
        data = json.load(f)
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}

    def human(seconds):
        for unit, size in (("s", 1), ("ms", 1e-3), ("us", 1e-6)):
            if seconds >= size:
                return f"{seconds / size:.2f} {unit}"
        return f"{seconds / 1e-9:.1f} ns"

    lines = []
    for b in data["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name, _, arg = b["run_name"].partition("/")
        per_op = b["real_time"] * scale[b["time_unit"]]
        label = LOGIC_LABELS.get(name, name).format(arg)
        extra = f"   {human(per_op / int(arg))} a row" if name == "BM_LoadReplay" else ""
        lines.append(f"  {label:54} {human(per_op):>9}{extra}")
    return lines


def plan(args, x, offscreen):
    """The series in the order they run, each with its rows; the goal rows first in the table."""
    zugpost = os.path.join(args.bin, "zugpost")
    floor = ["Bare Qt window", os.path.join(args.bin, "bench", "bare_window"), "%W", "%H"]
    long_game = os.path.join(args.work, "run", "long.zgp")
    ops = (("a move", "move"), ("the check mark", "check"), ("Take back", "takeback"))

    def edit_rows(where, goals):
        rows = []
        for what, k in ops:
            rows.append(Row(f"{what} at 4,000 half-moves, {where}", key(k + "4000"),
                            3 if goals else None))
            # Flat in the game's length: at most a tenth of the goal more than at 600.
            rows.append(Row(f"  the same, less at 600 half-moves (flat), {where}",
                            less(k + "4000", k + "600"), 0.3 if goals else None,
                            difference=True))
            rows.append(Row(f"{what} at 600 half-moves, {where}", key(k + "600")))
        return rows

    return [
        Probe("startup", args, ["Zugpost 2.1", zugpost], floor, [
            Row("first frame, Zugpost / floor", ratio("frame"), 1.03, ratio=True),
            Row("to the map, Zugpost / floor", ratio("map"), 1.05, ratio=True),
            Row("peak memory, Zugpost / floor", ratio("kib"), 1.10, ratio=True),
            Row("Zugpost to the map", key("a_map")),
            Row("Zugpost to the first frame", key("a_frame")),
            Row("floor to the map", key("b_map")),
            Row("floor to the first frame", key("b_frame")),
            Row("Zugpost peak memory", key("a_kib"), kib=True),
            Row("floor peak memory", key("b_kib"), kib=True),
        ]),
        Probe("startup-game", args, ["Zugpost (long.zgp)", zugpost, long_game],
              ["Zugpost 2.1", zugpost], [
            Row("start-up with a 300-row game / plain, to the map", ratio("map"), 1.10,
                ratio=True),
            Row("start-up with a 300-row game / plain, first frame", ratio("frame"),
                ratio=True),
        ]),
        Window("open", x, "open", [
            Row("Open of a 300-row game, accept to drawn, on X", key("open"), 4)]),
        Window("edit", x, "edit", edit_rows("on X", True)),
        Window("games", x, "games", [
            Row("File > Games at 10,000 games, to the first paint, on X", key("games"), 30)]),
        Window("mail", x, "mail", [
            Row("a received mail opened: 10,000 games less none, on X",
                less("mail10000", "mail0"), 2, difference=True),
            Row("a received mail opened, empty games folder, on X", key("mail0"))]),
        Window("import4000", x, "import4000", [
            Row("PGN import of 4,000 half-moves, accept to drawn, on X", key("import"), 60)]),
        Window("import20000", x, "import20000", [
            Row("PGN import of 20,000 half-moves, accept to drawn, on X", key("import"),
                300)]),
        Window("mbox", x, "mbox", [
            Row("mbox of 50,000 messages, accept to drawn, on X", key("mbox"), 250)]),
        Window("board", x, "board", [
            Row("the window made 1600 x 1200, to drawn, on X", key("resize"), 16),
            Row("a drag step: area drawn / the held piece's two places, on X", key("dragshare"),
                1.0, ratio=True),
            Row("a drag step, pointer moved to drawn, on X", key("drag")),
            # The board's picture of a new size is drawn on another thread meanwhile: held on
            # one CPU, as here, this figure holds that drawing too.
            Row("the window made a size not drawn before, to drawn, on X", key("newsize"))]),
        Window("open", offscreen, "open", [
            Row("Open of a 300-row game, accept to drawn, offscreen", key("open"))]),
        Window("edit", offscreen, "edit", edit_rows("offscreen", False)),
    ]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    parser.add_argument("--display", required=True)
    parser.add_argument("--cpu", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--logic")
    parser.add_argument("series", nargs="*")
    args = parser.parse_args()

    x = WindowBench(args, "xcb")
    offscreen = WindowBench(args, "offscreen")
    chosen = [s for s in plan(args, x, offscreen) if not args.series or s.name in args.series]
    unknown = set(args.series) - {s.name for s in plan(args, x, offscreen)} - {"logic"}
    if unknown:
        print(f"goals.py: no series {', '.join(sorted(unknown))}", file=sys.stderr)
        return 2
    took = []
    try:
        for series in chosen:
            seconds = measure(series)
            took.append(f"{series.name} {seconds:.0f} s")
            print(f"  measured {series.name} in {seconds:.0f} s", file=sys.stderr, flush=True)
    except Failure as failure:
        print(failure, file=sys.stderr)
        return 2
    finally:
        x.close()
        offscreen.close()

    rows = [row for s in chosen for row in s.rows]
    goal_rows = [row for row in rows if row.goal is not None]
    header = (f"  {'':54} {'median':>9} {'95 % interval':>22} {'goal':>10}  {'':7} "
              f"{'runs':>4}")
    print("Goals: median, the 95 % interval of the median (bootstrap), runs taken; met when the")
    print("median is within the goal and the interval ends within it plus 0.02 (ratios) or 2 %.")
    print(header)
    for row in goal_rows:
        print(row.line())
    if any(row.summary()[3] == "undecided" for row in goal_rows):
        print(f"  * undecided after {CAP_RUNS} runs or {CAP_SECONDS} s: the interval holds the goal")
    print("Also measured (no goal)")
    for row in rows:
        if row.goal is None:
            print(row.line())
    if args.logic:
        print("Logic, median of 5 repetitions")
        print("\n".join(logic_lines(args.logic)))
    print(f"Series: {', '.join(took)}")
    return 0 if all(row.summary()[3] == "met" for row in goal_rows) else 1


if __name__ == "__main__":
    sys.exit(main())
