#!/usr/bin/env python3
"""Expected stripe pairs for StripePairTest.cpp, worked out apart from the program's code.

The rules as the test tables state them, written again from scratch: the grey level G (0..255),
the target gamma, SZ, MinDY, DeltaX1, Line and Tune give X1 and X2 with X1^g + X2^g = 2 G^g.
Python's round() rounds half to even, as the tables do. Run it to print the rows of the test's
table; the test holds the printed values (17 significant digits for the unrounded levels).

    python3 tests/cms/stripe_pair_table.py
"""
import math


def power(a, b):
    return 0.0 if a <= 0 else a ** b


def pair(G, g, SZ=12, MinDY=8, DeltaX1=20, Line=False, Tune=True):
    if G <= 0:
        return 0.0, 0.0, "Black", "None"
    if G >= 255:
        return 255.0, 255.0, "White", "None"
    white = power(255, g)
    half = power(0.5 * white, 1 / g)          # unrounded middle level
    mid_level = math.ceil(half)
    mid_partner = math.ceil(power(2 * power(mid_level, g) - white, 1 / g))
    upper_start = mid_level
    while upper_start < 255 and math.ceil(power(2 * power(upper_start, g) - white, 1 / g)) < SZ + MinDY:
        upper_start += 1

    def x2_of(x1):
        return power(2 * power(G, g) - power(x1, g), 1 / g)

    how = None
    if Line:
        x1 = 0.0
        x2 = x2_of(0)
        how = "Linear" if round(x2) <= 255 else "Upper"
    else:
        c = 2 * (SZ + MinDY)
        if G < c:
            x1, how = 0.0, "Dark"
        elif G < c + mid_partner:
            x1, how = float(G - c), "Offset"
        elif G < half:
            x1, how = float(mid_partner - 1), "BelowMiddle"
        elif G < upper_start:
            x1, how = float(mid_partner - 1), "GrownToFit"
            while x2_of(x1) >= 255:
                x1 += 1
        else:
            how = "Upper"
        if how != "Upper":
            x2 = x2_of(x1)

    refined = "None"
    n = DeltaX1
    tune = Tune and n >= 2
    if how == "Upper":
        x2 = 255.0
        x1 = power(2 * power(G, g) - white, 1 / g)
        if tune:
            best = None
            cand = math.ceil(x1)
            for _ in range(n):
                p = x2_of(cand)
                if p < G + MinDY:
                    break
                r = abs(p - round(p))
                if best is None or r < best:
                    best, x1, x2 = r, float(cand), p
                cand += 1
            if best is not None:
                refined = "FromAbove"
    elif tune:
        if SZ >= x1:
            s = x1
        elif x1 <= SZ + n / 2:
            s = float(SZ)
        else:
            s = x1 - n / 2
        best = None
        for i in range(n):
            cand = s + i
            if cand > G - MinDY:
                break
            p = x2_of(cand)
            r = abs(p - round(p))
            if best is None or r < best:
                best, x1, x2 = r, cand, p
        if best is not None:
            refined = "FromBelow"
    return x1, x2, how, refined


def aux(g, SZ=12, MinDY=8):
    white = power(255, g)
    mid_level = math.ceil(power(0.5 * white, 1 / g))
    mid_partner = math.ceil(power(2 * power(mid_level, g) - white, 1 / g))
    q = mid_level
    while q < 255 and math.ceil(power(2 * power(q, g) - white, 1 / g)) < SZ + MinDY:
        q += 1
    return mid_level, mid_partner, q


# name, G, gamma, then the parameters that differ from the defaults (SZ 12, MinDY 8, DeltaX1 20,
# Line off, Tune on).
ROWS = [
    ("black", 0, 2.2, {}),
    ("white", 255, 2.2, {}),
    ("dark_first_candidate_is_X1_as_SZ_covers_it", 20, 2.2, {}),
    ("dark_tune_off_keeps_X1_zero", 39, 2.2, {"Tune": False}),
    ("dark_delta_below_two_keeps_X1_zero", 30, 2.2, {"DeltaX1": 1}),
    # gamma 1 by hand: X2 = 2G - X1 is an integer for every candidate, so the first one stays.
    ("dark_gamma_one_keeps_first_candidate_on_equal_remainders", 30, 1.0, {}),
    ("offset_first_candidate_is_X1_as_SZ_covers_it", 45, 2.2, {}),
    ("offset_first_candidate_is_SZ", 55, 2.2, {}),
    ("offset_first_candidate_is_X1_minus_half_delta", 40, 2.2, {"SZ": 2, "MinDY": 4}),
    ("offset_fractional_first_candidate_odd_delta", 40, 2.2, {"SZ": 2, "MinDY": 4, "DeltaX1": 7}),
    # First candidate 13 - 1.5 = 10.5, taken; it rounds half to even, down to 10.
    ("offset_half_rounds_to_even", 13, 2.2, {"SZ": 0, "MinDY": 1, "DeltaX1": 3}),
    # Without the stop, candidate 45 (X2 = 45 exactly) would win.
    ("offset_search_stops_above_G_minus_MinDY", 45, 2.2, {"DeltaX1": 256}),
    ("below_middle", 150, 2.2, {"SZ": 2, "MinDY": 4}),
    # gamma 1 by hand: MidPartner = 1, so X1 = 0 and X2 = 240.
    ("below_middle_gamma_one", 120, 1.0, {"SZ": 2, "MinDY": 4, "Tune": False}),
    ("grown_to_fit", 190, 2.2, {"SZ": 50, "MinDY": 16, "Tune": False}),
    ("grown_to_fit_refined", 190, 2.2, {"SZ": 50, "MinDY": 16}),
    # gamma 1 by hand: X1 grows from 0 until 260 - X1 < 255, so X1 = 6 and X2 = 254.
    ("grown_to_fit_gamma_one", 130, 1.0, {}),
    ("upper_refined_from_above", 230, 2.2, {}),
    ("upper_tune_off", 230, 2.2, {"Tune": False}),
    # gamma 1 by hand: X1 = 400 - 255 = 145; every partner is an integer, so the first stays.
    ("upper_gamma_one", 200, 1.0, {}),
    # Without the stop, candidate 210 would win.
    ("upper_search_stops_below_G_plus_MinDY", 211, 2.2, {"DeltaX1": 60}),
    ("upper_first_candidate_too_close_keeps_X1", 250, 2.2, {"DeltaX1": 256}),
    ("upper_at_most_DeltaX1_candidates", 190, 2.2, {"DeltaX1": 3}),
    ("upper_more_candidates_find_another", 190, 2.2, {"DeltaX1": 60}),
    ("linear_refined_from_below", 100, 2.2, {"Line": True}),
    ("linear_tune_off", 100, 2.2, {"Line": True, "Tune": False}),
    ("linear_overflow_takes_upper_branch", 200, 2.2, {"Line": True}),
    # gamma 1 by hand: X2 = 256 overflows, so X2 = 255 and X1 = 256 - 255 = 1.
    ("linear_overflow_gamma_one", 128, 1.0, {"Line": True, "Tune": False}),
    ("linear_rounding_to_255_stays_linear", 180, 2.0, {"Line": True, "Tune": False}),
    ("steep_gamma", 128, 4.0, {}),
    ("shallow_gamma", 128, 1.5, {}),
]


def main():
    for name, G, g, extra in ROWS:
        p = dict(SZ=12, MinDY=8, DeltaX1=20, Line=False, Tune=True)
        p.update(extra)
        x1, x2, how, refined = pair(G, g, **p)
        print('    {"%s", %d, %s, {%d, %d, %d, %s, %s}, %.17g, %.17g, %d, %d, StripeBranch::%s, '
              'StripeRefinement::%s},' % (name, G, repr(g), p["SZ"], p["MinDY"], p["DeltaX1"],
                                          str(p["Line"]).lower(), str(p["Tune"]).lower(), x1, x2,
                                          round(x1), round(x2), how, refined))
    print()
    for g in (1.0, 1.5, 2.2, 4.0):
        print("gamma", g, "MidLevel, MidPartner, UpperStart:", aux(g))


if __name__ == "__main__":
    main()
