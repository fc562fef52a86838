#!/usr/bin/env python3
"""Reference values of the levelling books in level_book_test.cpp.

An independent method: the rise-and-fall reduction in exact decimals. Within a
set-up each reading is compared with the one before it (the back sight first):
their difference is the rise or fall from the point before. The misclosure is
the height reached at the end minus the given end height; its whole
millimetres (the fraction dropped), with the opposite sign, are shared over the
set-ups by rounding the running total half up in exact fractions. A point takes
the corrections of the set-ups closed before it; a turning point and the last
point also that of the set-up they close.
Run: python3 tests/heights/level_book_reference.py
"""
from decimal import Decimal as D
from fractions import Fraction
import math


def reduce(name, rows, H0, He=None):
    """rows: (Bs, Fs) texts of each row, '' when blank."""
    readings = [(D(b) if b else D(0), D(f) if f else D(0)) for b, f in rows]
    last = len(readings) - 1
    raw, sighted_in, closes = [D(H0)], [1], [False]
    previous, height, setup = readings[0][0], D(H0), 1
    for j in range(1, len(readings)):
        bs, fs = readings[j]
        height += previous - fs
        raw.append(height)
        sighted_in.append(setup)
        closing = j == last or bs != 0
        closes.append(closing)
        if closing:
            setup += 1
            previous = bs
        else:
            previous = fs
    setups = setup - 1
    total = 0
    if He is not None:
        mm = (D(He) - raw[-1]) * 1000
        total = int(mm)  # toward zero
    running = [math.floor(Fraction(abs(total) * k, setups) + Fraction(1, 2)) for k in range(setups + 1)]
    sign = (total > 0) - (total < 0)
    corrections = [sign * (running[k] - running[k - 1]) for k in range(1, setups + 1)]
    print(f"{name}: {setups} set-ups, T = {total}, corrections {corrections}")
    for j in range(1, len(readings)):
        before = sighted_in[j] if closes[j] else sighted_in[j] - 1
        corrected = raw[j] + D(sum(corrections[:before])) / 1000
        print(f"  row {j + 1}: {corrected}")


SAMPLE = [("1.236", ""), ("1.921", "0.581"), ("", "1.260"), ("2.425", "0.959"), ("", "2.168"),
          ("", "2.034"), ("", "1.991"), ("", "1.560"), ("", "1.538"), ("", "1.290"), ("", "1.273"),
          ("", "0.499"), ("", "2.610"), ("", "1.090"), ("1.392", "0.996"), ("", "1.310"), ("", "4.793"),
          ("", "4.790"), ("", "2.610"), ("3.085", "2.019"), ("", "2.581"), ("", "3.332"), ("", "4.460"),
          ("", "3.520"), ("", "1.610"), ("", "1.330"), ("", "1.241"), ("1.502", "2.354"), ("", "1.984"),
          ("", "1.772"), ("", "1.590"), ("", "1.314"), ("", "1.360"), ("", "1.367"), ("", "1.380"),
          ("", "1.430"), ("", "1.740"), ("2.062", "1.733"), ("", "2.040"), ("", "1.740"), ("", "1.734"),
          ("", "1.512"), ("", "1.730"), ("", "1.870"), ("", "1.960"), ("", "2.210"), ("", "2.210"),
          ("", "2.131"), ("", "1.957"), ("", "1.332"), ("", "0.593")]

reduce("sample, closed", SAMPLE, "1504.689", "1509.081")
reduce("sample, open", SAMPLE, "1504.689")
reduce("three set-ups, 2 mm", [("1.500", ""), ("1.200", "0.800"), ("", "1.400"), ("0.900", "1.100"), ("", "1.300")],
       "100.000", "100.402")
reduce("open, an inverted staff", [("2.345", ""), ("", "-1.210"), ("0.456", "3.210"), ("", "1.000")], "12.000")
reduce("12.7 mm over five set-ups", [("1.0", ""), ("1.0", "1.0"), ("1.0", "1.0"), ("1.0", "1.0"), ("1.0", "1.0"),
                                     ("", "0.5")], "10", "10.5127")
reduce("an end benchmark of 0.000", [("1.000", ""), ("", "1.497")], "0.500", "0.000")
reduce("whole millimetres above 8192 m", [("1.200", ""), ("", "2.016")], "9467.147", "9466.347")
reduce("half a millimetre running total", [("1.0", "")] + [("1.0", "1.0")] * 21 + [("", "1.0")], "10", "9.985")
