#!/usr/bin/env python3
"""Prints the benchmark results as one table, with each time as a multiple of the clear."""
import json
import sys

NAMES = {
    "ClearWholeCanvas": "full-canvas clear",
    "BlendWholeCanvas": "full-canvas blend at 150",
    "OneCubeOfEdgeTen": "one cube of edge 10",
    "ThousandSegments": "1,000 segments",
    "TimeScreen/title": "frame: title",
    "TimeScreen/option": "frame: option",
    "TimeScreen/play_empty_well": "frame: play, empty well",
    "TimeScreen/play_full_well_ghost_grid": "frame: play, full well, ghost, grid",
    "TimeScreen/flash": "frame: clear flash",
    "TimeScreen/pause_over_flash": "frame: pause overlay over a flash",
}


def main():
    results = json.load(open(sys.argv[1]))["benchmarks"]
    medians = {b["run_name"]: b for b in results if b.get("aggregate_name") == "median"}
    clear_ns = medians["ClearWholeCanvas"]["cpu_time"]
    print(f"{'what':<38} {'CPU time (median)':>18} {'x clear':>8}")
    for key, label in NAMES.items():
        if key not in medians:
            continue
        ns = medians[key]["cpu_time"]
        print(f"{label:<38} {ns / 1000:>15.2f} us {ns / clear_ns:>8.2f}")
    for name, bench in medians.items():
        if name.startswith("BotGame"):
            fps = bench.get("frames_per_second", 0)
            print(f"{'headless runner, bot-like game':<38} {fps:>12,.0f} frames/s")


if __name__ == "__main__":
    main()
