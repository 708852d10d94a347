#!/usr/bin/env python3
"""How much shorter a challenge game's link is than the same game's plain link. Plays a game of
the given seconds in the window under Xvfb with vorblex-record --challenge, by a scripted player
at a human pace; writes the same game as a plain recording would hold it (the generator's draws
in random lines, in the frames they were made, without the challenge line), checks with
vorblex-replay --replay that this plain file verifies too, and prints both links' lengths
(vorblex-replay --link).

usage: measure_challenge_link.py VORBLEX_RECORD VORBLEX_REPLAY SECONDS [SEED]"""
import json
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "programs", "support"))
from challenge_variants import BAG_TYPES, Generator  # noqa: E402
from measure_window import start_xvfb  # noqa: E402


# Each key held for a few frames and let go for a few, all in one xdotool run: one run per key
# would cost more time than the keys themselves on a busy machine.
def keys(display, names):
    env = dict(os.environ, DISPLAY=display)
    chain = []
    for name in names:
        chain += ["keydown", name, "sleep", "0.07", "keyup", name, "sleep", "0.07"]
    subprocess.run(["xdotool"] + chain, env=env, check=False)


def record(recorder, seed, seconds, replay, work):
    server, display = start_xvfb(work)
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    game = subprocess.Popen([recorder, "--challenge", seed, replay], env=env,
                            stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    keys(display, ["Return"])
    # Each piece turned and steered to a column of its own turn, then dropped: the stack grows
    # evenly across the well and rows clear, as a player's would.
    steering = [["Left"] * 4, ["Left"] * 2, [], ["Right"] * 2, ["Right"] * 4, ["Left"] * 3,
                ["Left"], ["Right"], ["Right"] * 3]
    started = time.monotonic()
    piece = 0
    while time.monotonic() - started < seconds and game.poll() is None:
        keys(display, ["x"] * (piece % 3) + steering[piece % len(steering)] + ["Up"])
        piece += 1
        time.sleep(0.4)
    if game.poll() is None:
        keys(display, ["Escape"])
    game.wait(timeout=10)
    server.terminate()
    server.wait(timeout=10)


# The frames the game drew in: its first two draws before the check of frame 0, then one in
# every frame whose bag differs from the frame before.
def draw_frames(trace):
    frames, previous = [0, 0], None
    for line in open(trace):
        state = json.loads(line)
        if previous is not None and state["bag"] != previous:
            frames.append(state["frame"])
        previous = state["bag"]
    return frames


def plain_form(text, seed, frames):
    generator = Generator(seed)
    draws = {}
    for index, frame in enumerate(frames):
        draws.setdefault(frame, []).append(generator.up_to(BAG_TYPES - 1 - index % BAG_TYPES))
    lines = []
    for line in text.splitlines(keepends=True):
        if line.startswith("challenge "):
            continue
        check = re.match(r"check (\d+) ", line)
        if check and int(check.group(1)) in draws:
            lines.append("random " + " ".join(map(str, draws.pop(int(check.group(1))))) + "\n")
        lines.append(line)
    if draws:
        sys.exit(f"draws in frames without a check: {sorted(draws)}")
    return "".join(lines)


def link_length(replay_program, path):
    return len(subprocess.run([replay_program, "--link", path], check=True, capture_output=True,
                              text=True).stdout.strip())


def main():
    recorder, replay_program, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
    seed = sys.argv[4] if len(sys.argv) > 4 else "5eed0fc4a11e96e5"
    with tempfile.TemporaryDirectory() as work:
        challenge = os.path.join(work, "challenge.replay")
        record(recorder, seed, seconds, challenge, work)
        trace = os.path.join(work, "game.trace")
        subprocess.run([replay_program, "--replay", challenge, "--trace", trace], check=True)
        text = open(challenge).read()
        frames = draw_frames(trace)
        plain = os.path.join(work, "plain.replay")
        with open(plain, "w") as out:
            out.write(plain_form(text, int(seed, 16), frames))
        subprocess.run([replay_program, "--replay", plain], check=True)
        end = int(re.search(r"^end (\d+) ", text, re.M).group(1))
        played = end / 60
        challenge_link = link_length(replay_program, challenge)
        plain_link = link_length(replay_program, plain)
        saved = plain_link - challenge_link
        print(f"a game of {played:.1f} s, {len(frames)} draws; both files verify")
        print(f"plain file {os.path.getsize(plain)} bytes, challenge file "
              f"{os.path.getsize(challenge)} bytes")
        print(f"plain link {plain_link} characters, challenge link {challenge_link} characters: "
              f"{saved} shorter ({saved / plain_link * 100:.1f}%), "
              f"{saved / played * 60:.0f} characters a minute of play, "
              f"{saved / len(frames):.1f} a draw")


if __name__ == "__main__":
    main()
