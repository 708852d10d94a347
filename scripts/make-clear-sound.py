#!/usr/bin/env python3
"""Synthesises the clear sound, assets/power36.wav: a short rising chime.

Three sine partials sweep up an octave while a quick attack and an exponential decay shape
them; 16-bit mono at 22,050 Hz keeps the file small. Run it again only to change the sound.
"""
import math
import struct
import sys
import wave
from pathlib import Path

RATE_HZ = 22050
LENGTH_S = 0.42
START_HZ = 440.0
END_HZ = 880.0
PARTIALS = ((1.0, 0.6), (2.0, 0.25), (3.0, 0.15))  # (multiple of the base, loudness)
ATTACK_S = 0.01
DECAY_PER_S = 7.0
PEAK = 0.7 * 32767


def sample(t, phase):
    envelope = min(t / ATTACK_S, 1.0) * math.exp(-DECAY_PER_S * t)
    value = sum(level * math.sin(multiple * phase) for multiple, level in PARTIALS)
    return int(PEAK * envelope * value)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "assets/power36.wav"
    frames = bytearray()
    phase = 0.0
    count = int(RATE_HZ * LENGTH_S)
    for i in range(count):
        t = i / RATE_HZ
        frequency = START_HZ * (END_HZ / START_HZ) ** (t / LENGTH_S)
        phase += 2 * math.pi * frequency / RATE_HZ
        frames += struct.pack("<h", sample(t, phase))
    with wave.open(str(out), "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(RATE_HZ)
        wav.writeframes(bytes(frames))
    print(f"wrote {out} ({count} samples, {LENGTH_S} s)")


if __name__ == "__main__":
    main()
