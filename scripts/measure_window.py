#!/usr/bin/env python3
"""Runs the game and the reference loop side by side in real windows under Xvfb and prints
CPU % of one core, peak RSS, time to the first presented frame and the frame intervals read
from each program's own present-time log (VORBLEX_PRESENT_LOG). Each window size is measured
in turn on a 1920 x 1080 screen: the window as it opens (1x), resized to 1280 x 960 (2x), and
fullscreen through F11.
measure_window.py GAME REFERENCE SECONDS [1x|2x|fullscreen ...]"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
SCREEN = "1920x1080"
# How each size is reached from the window as it opens: xdotool commands, {window} filled in.
SIZES = {
    "1x": [],
    "2x": [["windowsize", "{window}", "1280", "960"]],
    "fullscreen": [["windowfocus", "--sync", "{window}"], ["key", "F11"]],
}


def start_xvfb(work):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN + "x24", "-nolisten", "tcp"],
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


def start_window_manager(display):
    """Fullscreen is granted by a window manager; openbox is the small one the tests use."""
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=display),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(50):
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                               text=True, env=dict(os.environ, DISPLAY=display), check=False)
        if "window id" in check.stdout:
            break
        time.sleep(0.1)
    return manager


class Run:
    def __init__(self, name, program, work):
        self.name = name
        self.server, self.display = start_xvfb(work)
        self.manager = start_window_manager(self.display)
        self.log = os.path.join(work, name + ".presents")
        env = dict(os.environ, DISPLAY=self.display, SDL_AUDIODRIVER="dummy",
                   VORBLEX_PRESENT_LOG=self.log)
        self.launched_us = time.time_ns() // 1000
        self.process = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)

    def xdotool(self, *arguments):
        env = dict(os.environ, DISPLAY=self.display)
        return subprocess.run(["timeout", "10", "xdotool", *arguments], env=env, check=False,
                              capture_output=True, text=True).stdout

    def key(self, name):
        self.xdotool("keydown", name)
        time.sleep(0.1)
        self.xdotool("keyup", name)

    def resize(self, size):
        found = self.xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.process.pid))
        self.window = found.split()[0] if found.split() else ""
        for command in SIZES[size]:
            self.xdotool(*(part.format(window=self.window) for part in command))

    def window_size(self):
        geometry = self.xdotool("getwindowgeometry", self.window)
        return geometry.split("Geometry:")[-1].strip() if "Geometry:" in geometry else "unknown"

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.manager.terminate()
        self.manager.wait(timeout=10)
        self.server.terminate()
        self.server.wait(timeout=10)

    def presents(self):
        with open(self.log) as log:
            return [int(line) for line in log if line.strip()]


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def measure(game, reference, seconds, size):
    with tempfile.TemporaryDirectory() as work:
        runs = [Run("reference", reference, work), Run("game", game, work)]
        time.sleep(1.5)  # both windows up and presenting
        for run in runs:
            run.resize(size)
        time.sleep(0.5)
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
        figures = {"sizes": {run.name: run.window_size() for run in runs}}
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
    return figures


def print_figures(figures):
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


def main():
    game, reference, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
    sizes = sys.argv[4:] or list(SIZES)
    measured = {}
    for size in sizes:
        print(f"== {size}, {seconds:g} s on a {SCREEN} screen")
        measured[size] = measure(game, reference, seconds, size)
        sizes = measured[size]["sizes"]
        print(f"window: reference {sizes['reference']}, game {sizes['game']}")
        print_figures(measured[size])
    print(f"== CPU, % of one core\n{'':<14}{'reference':>12}{'game':>12}{'game / game at 1x':>20}")
    base = measured.get("1x", {}).get("game", {}).get("cpu")
    for size, figures in measured.items():
        ratio = f"{figures['game']['cpu'] / base:.2f}" if base else ""
        print(f"{size:<14}{figures['reference']['cpu']:>12.1f}{figures['game']['cpu']:>12.1f}"
              f"{ratio:>20}")


if __name__ == "__main__":
    main()
