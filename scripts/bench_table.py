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
    print_checked_playback(medians)


# The same long bot game checked as a replay: every frame drawn, none drawn, and the rules alone
# (no digest), so the share of drawing, of the digest and of the rules can be read off.
CHECKED = [
    ("CheckedPlayback/way:2", "checked replay, every frame drawn"),
    ("CheckedPlayback/way:1", "checked replay, no frame drawn"),
    ("CheckedPlayback/way:0", "the rules alone (no digest)"),
]


def print_checked_playback(medians):
    found = [(medians[key], label) for key, label in CHECKED if key in medians]
    if len(found) != len(CHECKED):
        return
    drawn_fps = found[0][0].get("frames_per_second", 0)
    print()
    print(f"{'checked playback of a 20,000-frame game':<38} {'frames/s':>12} {'us/frame':>9} {'x drawn':>8}")
    for bench, label in found:
        fps = bench.get("frames_per_second", 0)
        print(f"{label:<38} {fps:>12,.0f} {1e6 / fps:>9.2f} {fps / drawn_fps:>8.1f}")
    drawn, undrawn, rules = (1e6 / b.get("frames_per_second", 1) for b, _ in found)
    print(f"a frame checked undrawn: {undrawn:.2f} us = rules and playback {rules:.2f} us "
          f"+ trace line and digest {undrawn - rules:.2f} us; drawing took {drawn - undrawn:.2f} us")


if __name__ == "__main__":
    main()
