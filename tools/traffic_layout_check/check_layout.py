#!/usr/bin/env python3
"""Checks seeded race traffic against an implementation of its own.

Reads the race trace of one or more headless races (redline --headless
--race training --trace-race ...) on standard input or from the files named
on the command line, takes each "traffic layout" line with the "traffic car"
lines after it, lays the same race out again with this file's copy of the
game's generator (xorshift128 seeded by a 32-bit expansion; integer draws in
[a, b), float draws in [a, b]) and layout loop (from z 60 until the race
distance: kind, lane, gap, side for each car), and compares record for
record. A record traced with kind=- (a kind without a car) must still be in
the list; every other record's kind must be the drawn kind's name.

Prints one line per layout and, at the end, the kinds placed over all of
them; exits 1 when a layout differs or lacks records.

  for s in 0 1 2 3 4 5 6 7 8 9; do
    build/release/app/redline --headless --quiet --race training --seed $s \\
        --hold-throttle --race-seconds 1 --trace-race
  done | tools/traffic_layout_check/check_layout.py
"""
import fileinput
import re
import struct
import sys

KINDS = ["police", "ambulance", "golf", "civic", "fiat500", "fordf150", "hilux", "van", "hondafit", "taxi",
         "tesla", "truckcontainer", "truckcontainer2", "truckbarriles", "truckfreezer", "trucksisterna", "subaru"]
MASK = 0xFFFFFFFF


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


class Generator:
    def __init__(self, seed):
        s0 = seed & MASK
        s1 = (s0 * 1812433253 + 1) & MASK
        s2 = (s1 * 1812433253 + 1) & MASK
        s3 = (s2 * 1812433253 + 1) & MASK
        if (s0 | s1 | s2 | s3) == 0:
            s3 = 1
        self.s = [s0, s1, s2, s3]

    def next(self):
        s = self.s
        t = (s[0] ^ (s[0] << 11)) & MASK
        s[0], s[1], s[2] = s[1], s[2], s[3]
        s[3] = (s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8)) & MASK
        return s[3]

    def integer(self, a, b):
        return a if b <= a else a + self.next() % (b - a)

    def real(self, a, b):
        # The engine divides in single precision; doubles rounded to single
        # give the same value for these operands.
        t = f32((self.next() & 0x7FFFFF) / 0x7FFFFF)
        return b if t >= 1.0 else f32(a + f32(f32(b - a) * t))


def layout(seed, gap_min, gap_max, distance):
    g = Generator(seed)
    z = 60.0
    records = []
    while z < distance:
        kind = g.integer(0, 17)
        lane = g.integer(0, 4)
        gap = g.integer(gap_min, gap_max)
        side = g.real(-1.5, 1.5)
        z = f32(z + gap)
        records.append((kind, lane, round(z), 1 if side > 0 else 0))
    return records


HEADER = re.compile(r"^traffic layout seed=(-?\d+) category=(\w+) gaps=(-?\d+)\.\.(-?\d+) distance=(\S+)$")
CAR = re.compile(r"^traffic car=(\d+) lane=(\d+) z=(-?\d+) right=([01]) kind=(\S+)$")


def main():
    layouts = []
    for line in fileinput.input():
        line = line.strip()
        if m := HEADER.match(line):
            layouts.append({"seed": int(m[1]), "category": m[2], "gaps": (int(m[3]), int(m[4])),
                            "distance": float(m[5]), "cars": []})
        elif (m := CAR.match(line)) and layouts:
            layouts[-1]["cars"].append((int(m[1]), int(m[2]), int(m[3]), int(m[4]), m[5]))
    if not layouts:
        print("no traffic layout in the input")
        return 1
    failed = False
    placed = set()
    for lay in layouts:
        gap_min, gap_max = lay["gaps"]
        expected = [] if gap_min < 1 or gap_max <= gap_min else layout(lay["seed"], gap_min, gap_max, lay["distance"])
        traced = [c[:4] for c in lay["cars"]]
        wrong_kinds = [c for c in lay["cars"] if c[4] != "-" and c[4] != KINDS[c[0]]]
        placed.update(c[4] for c in lay["cars"] if c[4] != "-")
        same = traced == expected and not wrong_kinds
        failed = failed or not same
        first = next((i for i, (a, b) in enumerate(zip(traced, expected)) if a != b), min(len(traced), len(expected)))
        print(f"seed {lay['seed']} {lay['category']} gaps {gap_min}..{gap_max} distance {lay['distance']:g}: "
              f"{len(traced)} cars " + ("match" if same else f"DIFFER from record {first} "
                                                            f"(expected {len(expected)} cars)"))
    missing = [k for k in KINDS if k not in placed]
    print(f"kinds placed: {len(placed)} of {len(KINDS)}" + (f" (missing {', '.join(missing)})" if missing else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
