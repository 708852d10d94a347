#!/usr/bin/env python3
"""Runs the game and the reference loop side by side in real windows under Xvfb and prints
CPU % of one core, peak RSS, time to the first presented frame and the frame intervals read
from each program's own present-time log (VORBLEX_PRESENT_LOG)."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def start_xvfb(work):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = ":" + pipe.readline().strip()
    return server, display


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def peak_rss_mb(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return float("nan")


class Run:
    def __init__(self, name, program, work):
        self.name = name
        self.server, self.display = start_xvfb(work)
        self.log = os.path.join(work, name + ".presents")
        env = dict(os.environ, DISPLAY=self.display, SDL_AUDIODRIVER="dummy",
                   VORBLEX_PRESENT_LOG=self.log)
        self.launched_us = time.time_ns() // 1000
        self.process = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)

    def key(self, name):
        env = dict(os.environ, DISPLAY=self.display)
        for action in ("keydown", "keyup"):
            subprocess.run(["xdotool", action, name], env=env, check=False)
            if action == "keydown":
                time.sleep(0.1)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.server.terminate()
        self.server.wait(timeout=10)

    def presents(self):
        with open(self.log) as log:
            return [int(line) for line in log if line.strip()]


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def main():
    game, reference, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
    with tempfile.TemporaryDirectory() as work:
        runs = [Run("reference", reference, work), Run("game", game, work)]
        time.sleep(1.5)  # both windows up and presenting
        start_cpu = {run.name: cpu_seconds(run.process.pid) for run in runs}
        started = time.monotonic()
        game_run = runs[1]
        game_run.key("Return")  # "Game Start" after a second and a half on the title
        # A scripted player: moves, turns and drops at a human pace.
        moves = ["Left", "Left", "x", "Right", "z", "Up", "Right", "Right", "Right", "Up"]
        step = 0
        while time.monotonic() - started < seconds:
            game_run.key(moves[step % len(moves)])
            step += 1
            time.sleep(0.35)
        elapsed = time.monotonic() - started
        figures = {}
        for run in runs:
            cpu = (cpu_seconds(run.process.pid) - start_cpu[run.name]) / elapsed * 100
            rss = peak_rss_mb(run.process.pid)
            run.stop()
            presents = run.presents()
            intervals = [(b - a) / 1000 for a, b in zip(presents[60:], presents[61:])]
            figures[run.name] = {
                "cpu": cpu, "rss": rss, "first": (presents[0] - run.launched_us) / 1000,
                "median": statistics.median(intervals), "p99": percentile(intervals, 0.99),
                "frames": len(presents)}
    print(f"{'':<28}{'reference':>12}{'game':>12}{'game/ref':>10}")
    rows = [("CPU, % of one core", "cpu", "{:.1f}"), ("peak RSS, MB", "rss", "{:.1f}"),
            ("first frame, ms", "first", "{:.0f}"), ("frame interval median, ms", "median",
            "{:.2f}"), ("frame interval p99, ms", "p99", "{:.2f}"), ("frames presented",
            "frames", "{:d}")]
    for label, key, form in rows:
        ref, got = figures["reference"][key], figures["game"][key]
        ratio = f"{got / ref:.2f}" if ref else ""
        print(f"{label:<28}{form.format(ref):>12}{form.format(got):>12}{ratio:>10}")
    print(f"game RSS above the reference: {figures['game']['rss'] - figures['reference']['rss']:.1f} MB")


if __name__ == "__main__":
    main()
