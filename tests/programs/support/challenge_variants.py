"""Altered copies of a challenge game, for the playback tests: the challenge's draws written
out with one of them changed, and the challenge line naming another seed. The generator is
worked out here on its own (SplitMix64 with rejection sampling, as docs/replay-format.md
describes it), so it also stands as a second opinion on the runner's draws.

usage: challenge_variants.py GAME TRACE OUT_DIR  (TRACE: the game's --trace, played natively)
Writes OUT_DIR/draw-changed.replay and OUT_DIR/other-seed.replay and prints, one a line, each
file's name and the frame its playback must diverge at.
       challenge_variants.py --draws TABLE  prints the draws for a --draws table, as the runner.
"""
import json
import re
import sys

MASK = (1 << 64) - 1
BAG_TYPES = 7


class Generator:
    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def up_to(self, n):
        if n <= 0:
            return 0
        choices = n + 1
        limit = MASK - MASK % choices
        value = self.next()
        while value >= limit:
            value = self.next()
        return value % choices


def print_table(path):
    for line in open(path):
        words = line.split('#')[0].split()
        if not words:
            continue
        seed, n, count = words[0], int(words[1]), int(words[2])
        generator = Generator(int(seed, 16))
        print(' '.join([seed, str(n)] + [str(generator.up_to(n)) for _ in range(count)]))


# The frame in which the bag, refilled to seven and drawn from once per piece, first holds
# `left` types after its first two draws: the frame of the game's draw 7 - left (from 1).
def frame_of_draw(trace_path, draw):
    left = BAG_TYPES - draw
    for line in open(trace_path):
        state = json.loads(line)
        if len(state['bag']) == left:
            return state['frame']
    sys.exit(f'the game never made its draw {draw}')


def main():
    if sys.argv[1] == '--draws':
        print_table(sys.argv[2])
        return
    game_path, trace_path, out_dir = sys.argv[1:4]
    text = open(game_path).read()
    found = re.search(r'^challenge ([0-9a-f]{16})$', text, re.M)
    if not found or re.search(r'^random', text, re.M):
        sys.exit(f'{game_path} is not a challenge game without random lines')
    seed = int(found.group(1), 16)
    # The bag's draws: among 7, 6, ... 1 types left, again and again. The third is among five,
    # made when the first piece locks, well after the game's start.
    changed = 3
    generator = Generator(seed)
    draws = [generator.up_to(BAG_TYPES - 1 - i % BAG_TYPES) for i in range(changed)]
    draws[changed - 1] = (draws[changed - 1] + 1) % (BAG_TYPES - changed + 1)
    line = found.group(0)
    with open(f'{out_dir}/draw-changed.replay', 'w') as out:
        out.write(text.replace(line, line + '\nrandom ' + ' '.join(map(str, draws)), 1))
    print('draw-changed.replay', frame_of_draw(trace_path, changed))
    with open(f'{out_dir}/other-seed.replay', 'w') as out:
        out.write(text.replace(line, f'challenge {(seed + 1) & MASK:016x}', 1))
    # The game's first two draws are made as it starts, before its first frame is checked.
    print('other-seed.replay', 0)


if __name__ == '__main__':
    main()
