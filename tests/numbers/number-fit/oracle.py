#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a number's text shows in a room of N characters, worked out with
Python's decimal module, written as a table for the C++ suite to compare
with: text, room, shown, tab-separated. Every character is one wide.

    oracle.py > rounding.tsv

The rule: a text that fits stays. Else the longest rounding (half away
from zero) that fits: a plain number to fewer fraction digits, a number
with an exponent to fewer significant digits. A nonzero number whose
rounding reads as zero shows in the exponent form if that fits. What fits
no way fills the room with "#".
"""
import re
import sys
from decimal import ROUND_HALF_UP, Context, Decimal

NUMBER = re.compile(r"^(-?)(\d+)(?:([.,])(\d+))?(?:E(-?\d+))?$")

CASES = [
    # The fraction rounded, not cut.
    ("-2.96484", 3), ("4.99976", 3), ("1.99999", 3), ("2.65", 3), ("2.64", 3),
    ("0.333333333333333", 8), ("0.666666666666667", 8), ("12345.678", 6),
    ("-1.23456789012345", 7), ("0.0399786", 6), ("0,0399786", 6),
    # Carries into the integer part, and past the room.
    ("9.99996", 4), ("9.99996", 3), ("9.99996", 2), ("9.99996", 1),
    ("-9.99996", 4), ("-9.99996", 3), ("99.95", 4), ("99.95", 2), ("-0.96", 2),
    # Carries into the exponent.
    ("9.99999E-5", 4), ("9.99999E-5", 6), ("9.5E15", 4), ("9.99E99", 6),
    ("9.99E-10", 4), ("9.96E-10", 6), ("9.5E-1", 3), ("9.96E-0", 4),
    ("5.275445E-5", 9), ("5.275445E-5", 8), ("5.275445E-5", 7), ("-1.52587890625E-5", 9),
    ("2.5E15", 5), ("-2.5E15", 5), ("1.79769313486232E308", 7), ("1.5E-300", 5),
    # A nonzero value never reads as zero.
    ("-0.000739", 6), ("-0.000739", 5), ("-0.000739", 4), ("-0.000739", 7),
    ("-0,000739", 7), ("0.00015", 4), ("-0.0001", 5), ("0.4", 2), ("0.0005", 3),
    ("0.00095", 4), ("0.00099999", 5),
    # What cannot be rounded.
    ("123456789012345", 8), ("-12345678", 8), ("25", 1), ("25", 0),
    # What is left as it is.
    ("1.25", 8), ("0.3333", 6), ("channel 15", 4), ("", 0),
]


def scientific(value, digits, separator):
    """`value` to `digits` significant digits, as d.ddd plus E and the exponent."""
    r = Context(prec=digits, rounding=ROUND_HALF_UP).plus(value)
    sign, ds, _ = r.as_tuple()
    ds = "".join(map(str, ds)).ljust(digits, "0")[:digits]
    mantissa = ds[0] + (separator + ds[1:] if digits > 1 else "")
    return ("-" if sign else "") + mantissa + "E" + str(r.adjusted())


def plain(value, fraction, separator):
    """`value` to `fraction` digits after the separator."""
    r = abs(value).quantize(Decimal(1).scaleb(-fraction), rounding=ROUND_HALF_UP)
    text = format(r, "f").replace(".", separator)
    return ("-" if value.is_signed() else "") + text, r == 0


def shown(text, room):
    m = NUMBER.match(text)
    if len(text) <= room or not m:
        return text
    sign, integer, separator, fraction, exponent = m.groups()
    separator = separator or "."
    fraction = fraction or ""
    value = Decimal(sign + integer + "." + (fraction or "0") + ("E" + exponent if exponent else ""))
    if exponent is not None:
        for digits in range(len(integer) + len(fraction), 0, -1):
            candidate = scientific(value, digits, separator)
            if len(candidate) <= room:
                return candidate
        return "#" * room
    for kept in range(len(fraction), -1, -1):
        candidate, zero = plain(value, kept, separator)
        if len(candidate) <= room:
            if zero and value != 0:
                for digits in range(len(value.normalize().as_tuple().digits), 0, -1):
                    candidate = scientific(value, digits, separator)
                    if len(candidate) <= room:
                        return candidate
                return "#" * room
            return candidate
    return "#" * room


if __name__ == "__main__":
    out = sys.stdout
    for text, room in CASES:
        out.write(f"{text}\t{room}\t{shown(text, room)}\n")
