#!/usr/bin/env python3
"""Runs vorblex and vorblex-record side by side in real windows under Xvfb, played by the same
scripted player, and prints the frame intervals of each (from the present-time logs), their
CPU use and the size of the replay written per minute of play."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

from measure_window import cpu_seconds, percentile, start_xvfb


class Run:
    def __init__(self, name, command, work):
        self.name = name
        self.server, self.display = start_xvfb(work)
        self.log = os.path.join(work, name + ".presents")
        env = dict(os.environ, DISPLAY=self.display, SDL_AUDIODRIVER="dummy",
                   VORBLEX_PRESENT_LOG=self.log)
        self.process = subprocess.Popen(command, env=env, stderr=subprocess.DEVNULL)

    def key(self, name):
        env = dict(os.environ, DISPLAY=self.display)
        subprocess.run(["xdotool", "keydown", name], env=env, check=False)
        time.sleep(0.1)
        subprocess.run(["xdotool", "keyup", name], env=env, check=False)

    def stop(self):
        self.key("Escape")
        self.process.wait(timeout=10)
        self.server.terminate()
        self.server.wait(timeout=10)

    def intervals(self):
        with open(self.log) as log:
            presents = [int(line) for line in log if line.strip()]
        return [(b - a) / 1000 for a, b in zip(presents[60:], presents[61:])]


def main():
    game, recorder, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
    with tempfile.TemporaryDirectory() as work:
        replay = os.path.join(work, "game.replay")
        runs = [Run("vorblex", [game], work), Run("vorblex-record", [recorder, replay], work)]
        time.sleep(1.5)
        start_cpu = {run.name: cpu_seconds(run.process.pid) for run in runs}
        started = time.monotonic()
        for run in runs:
            run.key("Return")
        # A scripted player at a human pace: moves, turns and drops, the same in both windows.
        moves = ["Left", "Left", "x", "Right", "z", "Up", "Right", "Right", "Right", "Up"]
        step = 0
        while time.monotonic() - started < seconds:
            for run in runs:
                run.key(moves[step % len(moves)])
            step += 1
            time.sleep(0.25)
        elapsed = time.monotonic() - started
        cpu = {run.name: (cpu_seconds(run.process.pid) - start_cpu[run.name]) / elapsed * 100
               for run in runs}
        for run in runs:
            run.stop()
        size = os.path.getsize(replay)
        with open(replay) as text:
            lines = text.read().splitlines()
        frames = int(lines[-1].split()[1])
        print(f"{'':<28}{'vorblex':>12}{'vorblex-record':>16}")
        figures = {run.name: run.intervals() for run in runs}
        rows = [("frame interval median, ms", statistics.median),
                ("frame interval p99, ms", lambda v: percentile(v, 0.99)),
                ("frame interval max, ms", max)]
        for label, measure in rows:
            print(f"{label:<28}{measure(figures['vorblex']):>12.2f}"
                  f"{measure(figures['vorblex-record']):>16.2f}")
        print(f"{'CPU, % of one core':<28}{cpu['vorblex']:>12.1f}{cpu['vorblex-record']:>16.1f}")
        per_minute = size / (frames / 60 / 60)
        print(f"replay: {size} bytes, {len(lines)} lines for {frames} frames "
              f"({frames / 60:.1f} s of play): {per_minute / 1024:.1f} KiB per minute")


if __name__ == "__main__":
    main()
