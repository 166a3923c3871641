#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prints the frequency of the tone in COUNT samples of a raw unsigned 8-bit mono recording from
sample FROM on, read from its rising crossings of the midpoint; fails on silence."""
import sys


def main(path, start, rate):
    with open(path, "rb") as recording:
        recording.seek(start)
        samples = recording.read(rate)
    if len(samples) < rate or max(samples) - min(samples) < 16:
        return 1
    rising = [i for i in range(1, len(samples)) if samples[i - 1] < 128 <= samples[i]]
    if len(rising) < 2:
        return 1
    print("%.1f" % ((len(rising) - 1) * rate / (rising[-1] - rising[0])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3])))
