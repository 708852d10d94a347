#!/usr/bin/env python3
"""Measures the CPU the page takes in headless Chromium (every process of the browser) against
the desktop window with its X server, side by side in one run: first on the still title
screen, then in a game left to fall on its own.
measure_web_cpu.py GAME PAGE_DIR SECONDS"""
import os
import subprocess
import sys
import time

from measure_window import start_xvfb

SETTLE_SECONDS = 10
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def descendants(root):
    """The process and every process below it, as they are now."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            fields = open(f"/proc/{entry}/stat").read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    found, waiting = [], [root]
    while waiting:
        pid = waiting.pop()
        found.append(pid)
        waiting.extend(children.get(pid, []))
    return found


def thread_cpu(pids):
    """Every thread's time on a CPU so far, in seconds, keyed by process and thread. The
    scheduler counts it to the nanosecond; a process's ticks are sampled a hundred times a
    second, too coarse for a browser whose threads wake for a fraction of a millisecond."""
    times = {}
    for pid in pids:
        try:
            threads = os.listdir(f"/proc/{pid}/task")
        except OSError:
            continue  # a helper process that ended
        for tid in threads:
            try:
                times[(pid, tid)] = int(open(f"/proc/{pid}/task/{tid}/schedstat").read().split()[0]) / 1e9
            except OSError:
                pass
    return times


def cpu_between(before, after):
    """The CPU seconds between two readings of thread_cpu: a thread started meanwhile counts
    whole; one that ended meanwhile is lost to both sides alike."""
    return sum(seconds - before.get(thread, 0.0) for thread, seconds in after.items())


class Desktop:
    def __init__(self, game):
        self.server, self.display = start_xvfb(None)
        env = dict(os.environ, DISPLAY=self.display, SDL_AUDIODRIVER="dummy")
        self.process = subprocess.Popen([game], env=env, stderr=subprocess.DEVNULL)

    def pids(self):
        return [self.server.pid, self.process.pid]

    def key(self, name):
        env = dict(os.environ, DISPLAY=self.display)
        for action in ("keydown", "keyup"):
            subprocess.run(["timeout", "10", "xdotool", action, name], env=env, check=False)
            time.sleep(0.1)

    def stop(self):
        for process in (self.process, self.server):
            process.terminate()
            process.wait(timeout=10)


class Browser:
    """A headless Chromium on the page, driven line by line by measure-cpu.mjs; a fragment
    (a race's) and a viewport (WIDTHxHEIGHT) may be given."""

    def __init__(self, page_dir, fragment=None, viewport=None):
        script = os.path.join(SOURCE_DIR, "tests", "web", "measure-cpu.mjs")
        arguments = [page_dir]
        if fragment is not None or viewport is not None:
            arguments += [fragment or "", viewport or "900x600"]
        self.process = subprocess.Popen(["node", script] + arguments, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            self.process.kill()
            raise SystemExit(f"{os.path.basename(sys.argv[0])}: the page did not start")

    def pids(self):
        """Chromium's processes, without the driver that runs them."""
        return descendants(self.process.pid)[1:]

    def command(self, text):
        self.process.stdin.write(text + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().split()

    def stop(self):
        self.process.stdin.write("quit\n")
        self.process.stdin.close()
        self.process.wait(timeout=30)


def measure(desktop, browser, seconds):
    # Each side's processes, listed again at the end: Chromium starts and ends helpers.
    groups = {"desktop window and X server": desktop.pids, "page, all of Chromium": browser.pids}
    before = {name: thread_cpu(pids()) for name, pids in groups.items()}
    counts_before = browser.command("counts")
    started = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - started
    counts_after = browser.command("counts")
    figures = {name: cpu_between(before[name], thread_cpu(pids())) / elapsed * 100
               for name, pids in groups.items()}
    frames = int(counts_after[1]) - int(counts_before[1])
    puts = int(counts_after[2]) - int(counts_before[2])
    return figures, frames, puts


def report(title, figures, frames, puts):
    print(f"== {title}")
    for name, cpu in figures.items():
        print(f"{name:<30}{cpu:>8.1f} % of one core")
    desktop, page = figures.values()
    print(f"{'page / desktop':<30}{page / desktop:>8.2f}")
    print(f"page frames {frames}, of which put on the canvas {puts}")


def main():
    game, page_dir, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
    desktop = Desktop(game)
    try:
        browser = Browser(page_dir)
    except BaseException:
        desktop.stop()
        raise
    try:
        # Both on their title screens, and the page done with its start: for its first few
        # seconds the browser still optimises the program's hot code and the page installs
        # itself for offline play, once for the visit.
        time.sleep(SETTLE_SECONDS)
        report(f"title screen, {seconds:g} s", *measure(desktop, browser, seconds))
        desktop.key("Return")
        browser.command("Enter")
        time.sleep(1)
        report(f"a game falling on its own, {seconds:g} s", *measure(desktop, browser, seconds))
    finally:
        browser.stop()
        desktop.stop()


if __name__ == "__main__":
    main()
