#!/usr/bin/env python3
"""Prints the logic benchmarks of a Google Benchmark JSON file as one table.

Rows are the medians over the repetitions. The replay rows also show the time per move row
and how it compares with the smallest game, which shows whether replay cost grows linearly.
"""
import json
import sys

LABELS = {
    "BM_LoadReplay": "LoadGame + ReplayGame, {} rows",
    "BM_AddMove": "addmove + DrawMoveList at move {}",
    "BM_DrawMoveList": "DrawMoveList alone at move {}",
    "BM_SaveGame": "SaveGame, {} rows",
    "BM_GetProfile": "GetProfile, one key of a 200-line file",
    "BM_ComposeMessage": "composeMessage, {}-row game",
    "BM_BuildSmtpMessage": "buildSmtpMessage, {}-row game",
}


def human(seconds):
    for unit, scale in (("s", 1), ("ms", 1e-3), ("us", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:8.2f} {unit}"
    return f"{seconds / 1e-9:8.1f} ns"


def main(path):
    with open(path) as f:
        data = json.load(f)
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    rows = []
    for b in data["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name, _, arg = b["run_name"].partition("/")
        per_op = b["real_time"] * scale[b["time_unit"]]
        label = LABELS.get(name, name).format(arg)
        per_row = per_op / int(arg) if name == "BM_LoadReplay" else None
        rows.append((name, label, per_op, per_row))

    print("Logic, Release build (median of 5 repetitions)")
    print(f"  {'operation':44} {'time/op':>11} {'per row':>11} {'vs 50 rows':>11}")
    base = next((r[3] for r in rows if r[3] is not None), None)
    for name, label, per_op, per_row in rows:
        extra = ""
        if per_row is not None:
            extra = f" {human(per_row):>11} {per_row / base:10.2f}x"
        print(f"  {label:44} {human(per_op):>11}{extra}")


if __name__ == "__main__":
    main(sys.argv[1])
