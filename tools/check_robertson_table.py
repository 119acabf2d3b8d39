#!/usr/bin/env python3
"""Checks the isotemperature table BBL_TABLE in
color_space_conversion/Algorithms/ColorTemperature.cpp against Planck's law.

For each row it integrates the black-body spectrum at the row's temperature
(the Rayleigh-Jeans limit for 0 mired; c2 = 1.4388e-2 m K as in the table's
source) with the 1 nm CIE 1931 2-degree colour-matching functions that
tools/gen_cie2deg_locus.py derives from colord-data, and prints the
differences in u, v and in the isotemperature slope t (the normal to the
locus, -du/dv). Exits non-zero when u or v differ by 0.00001 or more, or
t by more than 0.05 %.

Run: python3 tools/check_robertson_table.py [path-to-cmf]
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_cie2deg_locus as gen  # noqa: E402

C2 = 1.4388e-2
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "color_space_conversion", "Algorithms",
                      "ColorTemperature.cpp")


def read_table():
    text = open(SOURCE, encoding="utf-8").read()
    body = text[text.index("BBL_TABLE[kRobertsonRows] = {"):]
    body = body[:body.index("};")]
    return [tuple(float(v) for v in m) for m in re.findall(r"\{([-\d.]+), ([-\d.]+), ([-\d.]+), ([-\d.]+)\}", body)]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else gen.CMF_PATH
    xbar, ybar, zbar = (gen.sprague(s, gen.STEP_NM) for s in gen.read_cmf(path))

    def uv(mired):
        X = Y = Z = 0.0
        for i in range(len(xbar)):
            lam = (gen.START_NM + i) * 1e-9
            p = lam ** -4 if mired == 0 else lam ** -5 / (math.exp(C2 * mired / (lam * 1e6)) - 1)
            X += p * xbar[i]
            Y += p * ybar[i]
            Z += p * zbar[i]
        d = X + 15 * Y + 3 * Z
        return 4 * X / d, 6 * Y / d

    worst_uv, worst_t, h = 0.0, 0.0, 0.01
    for mired, u, v, t in read_table():
        pu, pv = uv(mired)
        (au, av), (bu, bv) = (uv(mired - h) if mired > 0 else (pu, pv)), uv(mired + h)
        slope = -(bu - au) / (bv - av)
        worst_uv = max(worst_uv, abs(pu - u), abs(pv - v))
        worst_t = max(worst_t, abs(slope - t) / abs(t))
        print("%5.0f  du %+.6f  dv %+.6f  t %.6g (table %.6g)" % (mired, pu - u, pv - v, slope, t))
    print("largest uv difference %.2e, largest relative slope difference %.2e" % (worst_uv, worst_t))
    return 0 if worst_uv < 1e-5 and worst_t < 5e-4 else 1


if __name__ == "__main__":
    sys.exit(main())
