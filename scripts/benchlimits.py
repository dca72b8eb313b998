#!/usr/bin/env python3
"""Reads the benchmarks' JSON results from a folder and prints each figure beside its limit.

Exits with 1 when a figure misses its limit or is absent. A figure measured in several result files of
one benchmark (the window's start, say) counts by its median.
"""
import json
import pathlib
import statistics
import sys

AT_MOST, AT_LEAST = "at most", "at least"

# (benchmark program, benchmark name, figure, unit, what it is, comparison, limit)
# The figure is a counter of the benchmark, or "real_time" in the benchmark's own time unit.
LIMITS = [
    ("records_bench", "LoadAndRebuild512Plies", "real_time", " ms",
     "a record of 512 plies loads and rebuilds", AT_MOST, 20),
    ("engine_bench", "MiddleGameSearch", "nps", " nodes/s",
     "Orlo searches middle-game positions (median)", AT_LEAST, 3_000_000),
    ("engine_bench", "MiddleGameSearch", "allocations", "",
     "allocations during a search", AT_MOST, 0),
    ("engine_bench", "ProgramAnswers", "worst_stop_ms", " ms",
     "Orlo answers \"stop\" (worst of ten)", AT_MOST, 20),
    ("engine_bench", "ProgramAnswers", "ucciok_ms", " ms",
     "Orlo answers \"ucciok\" after its start", AT_MOST, 50),
    ("engine_bench", "ProgramAnswers", "memory_beyond_hash_kb", " KB",
     "Orlo's memory beyond its hash", AT_MOST, 8 * 1024),
    # A timed answer reaches the caller before its clock runs out: 200 searches from 20 ms to 1 s each.
    ("engine_bench", "BareTimeAnswers", "worst_share", " of the time",
     "Orlo's latest answer to \"go time T\"", AT_MOST, 1),
    ("engine_bench", "MovesToGoAnswers", "worst_share", " of the time",
     "Orlo's latest answer to \"go time T movestogo 2\"", AT_MOST, 1),
    ("engine_bench", "IncrementAnswers", "worst_share", " of the time",
     "Orlo's latest answer to \"go time T increment T/10\"", AT_MOST, 1),
    ("window_bench", "BM_StartToPlayableBoard", "ms", " ms",
     "Moravel from its start to a playable board (median)", AT_MOST, 500),
    ("window_bench", "BM_RepaintWhileDragging1080p", "real_time", " ms",
     "a repaint at 1920 x 1080 while a piece is dragged", AT_MOST, 8),
    ("window_bench", "BM_ResidentMemory", "MB", " MB",
     "Moravel's resident memory", AT_MOST, 150),
    ("window_bench", "BM_IdleProcessor", "core%", "% of a core",
     "Moravel's processor use while idle", AT_MOST, 3),
    # Not starved: 99 mouse events in 100 wait less than one frame at 60 Hz.
    ("window_bench", "BM_MouseDuringInfoFlood", "p99_ms", " ms",
     "the mouse's wait while an engine floods info lines (99th percentile)", AT_MOST, 16),
    # Well under a second: the window answers again soon after a record of the largest comments opens.
    ("window_bench", "BM_ShowLongComment", "real_time", " ms",
     "a record with a comment of 2,000,000 letters without a blank opens and the window answers", AT_MOST, 400),
]


def samples(folder, program, name, figure):
    values = []
    for path in sorted(folder.glob(f"{program}*.json")):
        for run in json.loads(path.read_text())["benchmarks"]:
            if run["name"].split("/")[0] == name and figure in run:
                values.append(float(run[figure]))
    return values


def main():
    folder = pathlib.Path(sys.argv[1])
    missed = 0
    print("\n== figures and their limits")
    for program, name, figure, unit, what, comparison, limit in LIMITS:
        values = samples(folder, program, name, figure)
        if not values:
            print(f"MISSING  {what}: no result from {program}")
            missed += 1
            continue
        value = statistics.median(values)
        met = value <= limit if comparison == AT_MOST else value >= limit
        missed += not met
        shown = f"{value:,.2f}".rstrip("0").rstrip(".")
        print(f"{'met' if met else 'MISSED':8} {what}: {shown}{unit} ({comparison} {limit:,}{unit})")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
