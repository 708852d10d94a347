#!/usr/bin/env python3
"""Measures the CPU a race takes in the page against one game in the page, side by side in one
run: two headless Chromiums, one playing a game, the other racing the ghost of a committed
replay (two instances of the program in one page), both in a viewport where the two games fit
side by side at 1x. Both games are started and left to fall on their own; every process of each
browser is counted.
measure_race_cpu.py PAGE_DIR GHOST_REPLAY SECONDS"""
import base64
import sys
import time
import zlib

from measure_web_cpu import Browser, cpu_between, thread_cpu

VIEWPORT = "1400x700"


def race_fragment(replay_file):
    """The "#race=" fragment of a replay file: raw DEFLATE in base64url, as the page reads it."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = packer.compress(open(replay_file, "rb").read()) + packer.flush()
    return "#race=" + base64.urlsafe_b64encode(packed).decode().rstrip("=")


def main():
    page_dir, ghost, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
    pages = {"one game": Browser(page_dir, viewport=VIEWPORT)}
    try:
        pages["a race (the game and its ghost)"] = Browser(page_dir, race_fragment(ghost), VIEWPORT)
        time.sleep(2)  # both on their title screens, the ghost waiting on its first frame of play
        for page in pages.values():
            page.command("Enter")
        time.sleep(1)
        before = {name: thread_cpu(page.pids()) for name, page in pages.items()}
        started = time.monotonic()
        time.sleep(seconds)
        elapsed = time.monotonic() - started
        figures = {name: cpu_between(before[name], thread_cpu(page.pids())) / elapsed * 100
                   for name, page in pages.items()}
    finally:
        for page in pages.values():
            page.stop()
    print(f"== in play, {seconds:g} s, every process of each browser")
    for name, cpu in figures.items():
        print(f"{name:<34}{cpu:>8.1f} % of one core")
    one, race = figures.values()
    print(f"{'race / one game':<34}{race / one:>8.2f}   (goal: at most 2.2)")


if __name__ == "__main__":
    main()
