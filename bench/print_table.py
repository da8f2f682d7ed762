#!/usr/bin/env python3
"""Prints every benchmark of scripts/bench.sh as one table.

usage: print_table.py LOGIC_JSON STARTUP_SAMPLES GAME_SAMPLES WINDOW_SAMPLES

The start-up files come from startup_probe --samples (program A against program B, runs taken
in turn: milliseconds to the map, peak KiB, milliseconds to the first frame); a ratio's quartiles are those of the ratios of the runs taken side by side, which a
machine that slows down and speeds up disturbs least. The window file has lines
"open MS" and "takeback MS" from window_bench. The logic rows are the medians of the
repetitions of a Google Benchmark JSON file.
"""
import json
import statistics
import sys

LOGIC_LABELS = {
    "BM_LoadReplay": "loadGame + replayGame, {} rows",
    "BM_RecordMove": "recordMove + fillMoveList at move {}",
    "BM_FillMoveList": "fillMoveList alone at move {}",
    "BM_SaveGame": "saveGame, {} rows",
    "BM_ReadSetting": "readSetting, one key of a 200-line file",
    "BM_ListGames": "Games window listing of {} games",
    "BM_ComposeMessage": "composeMessage, {}-row game",
    "BM_BuildSmtpMessage": "buildSmtpMessage, {}-row game",
    "BM_ChessLegalMoves": "chess: legal moves of a middlegame",
    "BM_ChessSanOfEveryMove": "chess: SAN of its 48 moves",
    "BM_ChessPerft3FromTheStart": "chess: perft 3 from the start (8,902)",
}


def quartiles(values):
    if len(values) < 2:
        return values[0], values[0], values[0]
    q1, q2, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q2, q1, q3


def human(seconds):
    for unit, scale in (("s", 1), ("ms", 1e-3), ("us", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.2f} {unit}"
    return f"{seconds / 1e-9:.1f} ns"


def read_samples(path):
    runs = {"A": [], "B": []}
    with open(path) as f:
        for line in f:
            who, ms, kib, frame = line.split("\t")
            runs[who].append((float(ms), float(kib), float(frame)))
    return runs["A"], runs["B"]


def ratio_row(label, a, b, index, goal=None):
    pairs = [x[index] / y[index] for x, y in zip(a, b)]
    median, q1, q3 = quartiles(pairs)
    if goal is None:
        return label, f"{median:.3f}x", f"{q1:.3f}..{q3:.3f}x", "", None
    return label, f"{median:.3f}x", f"{q1:.3f}..{q3:.3f}x", f"<= {goal:.2f}x", median <= goal


def time_row(label, values, goal_ms):
    median, q1, q3 = quartiles(values)
    return label, f"{median:.2f} ms", f"{q1:.2f}..{q3:.2f} ms", f"<= {goal_ms} ms", median <= goal_ms


def main(logic_path, startup_path, game_path, window_path):
    zugpost, floor = read_samples(startup_path)
    with_game, plain = read_samples(game_path)
    window = {"open": [], "takeback": []}
    with open(window_path) as f:
        for line in f:
            what, ms = line.split()
            window[what].append(float(ms))

    goals = [
        ratio_row("start-up to the map, Zugpost / floor", zugpost, floor, 0, 1.05),
        ratio_row("peak memory, Zugpost / floor", zugpost, floor, 1, 1.10),
        ratio_row("start-up with a 300-move game / plain", with_game, plain, 0, 1.10),
        time_row("Open 300 moves, dialog closed to drawn", window["open"], 5),
        time_row("Take back in 300 moves, to drawn", window["takeback"], 5),
    ]
    print(f"{'':44} {'median':>10} {'quartiles':>17} {'goal':>10}")
    first_frames = [
        ratio_row("first frame, Zugpost / floor", zugpost, floor, 2),
        ratio_row("first frame with a 300-move game / plain", with_game, plain, 2),
    ]
    print("Goals")
    for label, median, spread, goal, met in goals:
        print(f"  {label:42} {median:>10} {spread:>17} {goal:>10}  {'met' if met else 'MISSED'}")
    print("First frame drawn (no goal)")
    for label, median, spread, _, _ in first_frames:
        print(f"  {label:42} {median:>10} {spread:>17}")

    print("Start-up, absolute: to the map, to the first frame, peak memory")
    for label, runs in (("Zugpost", zugpost), ("floor window", floor),
                        ("Zugpost with a 300-move game", with_game), ("Zugpost (its pair)", plain)):
        to_map = statistics.median(ms for ms, _, _ in runs)
        to_frame = statistics.median(frame for _, _, frame in runs)
        memory = statistics.median(kib for _, kib, _ in runs) / 1024
        print(f"  {label:42} {to_map:7.1f} ms {to_frame:9.1f} ms {memory:9.1f} MiB")

    with open(logic_path) as f:
        data = json.load(f)
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    print("Logic, median of 5 repetitions")
    for b in data["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name, _, arg = b["run_name"].partition("/")
        per_op = b["real_time"] * scale[b["time_unit"]]
        label = LOGIC_LABELS.get(name, name).format(arg)
        extra = f"   {human(per_op / int(arg))} a row" if name == "BM_LoadReplay" else ""
        print(f"  {label:42} {human(per_op):>10}{extra}")
    return 0 if all(row[-1] for row in goals) else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
