#!/usr/bin/env python3
"""Generates the factor tables of the converter windows from exact unit values.

A table file (converters/factors/<Name>.json) describes one converter window:

    {
      "name": "Distance",                 prefix of the generated C++ names
      "rule": "decimals18" | "nearest",   how a factor is made from its exact ratio
      "units": [["eKm", "1000"], ...],     field name and exact base value, in write order
      "exceptions": {"eCm>eLY": "quotient", "eCm>eLY365": "1.058e-18", ...},
      "comment": "..."                    free text, copied into the output
    }

A base value is an exact rational written as decimal numbers joined by "*" and "/"
("0.45359237/3600", "1200/3937", "299792458*86400"); it says how much of the window's base
unit one unit holds. The factor of the ordered pair (a, b) is base(a) / base(b), computed
exactly and then:

    nearest      the double nearest to the exact ratio;
    decimalsN    the exact ratio rounded to N decimal places (ties away from zero), then the
                 double nearest to that decimal.

An exception replaces the factor of one pair "a>b" (edited field > written field) by a
decimal constant as the window types it (taken as the nearest double), or by "quotient",
the double nearest to the exact ratio without decimal rounding.

Output: converters/<Name>Factors.inc, checked in, with
    <Name>FieldCount, <Name>FieldNames[n], <Name>Factors[n][n]
where <Name>Factors[a][b] is the factor from field a to field b in write order (1 on the
diagonal). Standard library only.

Usage:
    converters/factors/generate.py            regenerate every table in this folder
    converters/factors/generate.py T.json ... regenerate the named tables
    converters/factors/generate.py --check    fail (exit 1) when a checked-in file is stale
"""

import argparse
import json
import re
import sys
from fractions import Fraction
from pathlib import Path

HERE = Path(__file__).resolve().parent
DECIMAL = re.compile(r"^[0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?$")
PER_LINE = 4


class TableError(Exception):
    pass


def exact(text):
    """An exact rational from decimals joined by '*' and '/'."""
    tokens = re.split(r"([*/])", text.replace(" ", ""))
    value = None
    op = "*"
    for i, tok in enumerate(tokens):
        if i % 2 == 1:
            op = tok
            continue
        if not DECIMAL.match(tok):
            raise TableError(f"not an exact value: {text!r}")
        term = Fraction(tok)
        if value is None:
            value = term
        elif op == "*":
            value *= term
        else:
            if term == 0:
                raise TableError(f"division by zero in {text!r}")
            value /= term
    if value is None or value <= 0:
        raise TableError(f"a base value must be positive: {text!r}")
    return value


def round_decimals(ratio, places):
    scale = 10**places
    scaled = ratio * scale
    whole, rest = divmod(scaled.numerator, scaled.denominator)
    if 2 * rest >= scaled.denominator:  # ties away from zero (ratios are positive)
        whole += 1
    return Fraction(whole, scale)


def nearest_double(value):
    # int / int true division in Python is correctly rounded.
    return value.numerator / value.denominator


def factor_rule(rule):
    if rule == "nearest":
        return lambda r: nearest_double(r)
    m = re.fullmatch(r"decimals([0-9]+)", rule)
    if m:
        places = int(m.group(1))
        return lambda r: nearest_double(round_decimals(r, places))
    raise TableError(f"unknown rule {rule!r}")


def no_duplicates(pairs):
    seen = {}
    for key, value in pairs:
        if key in seen:
            raise TableError(f"{key!r} given twice")
        seen[key] = value
    return seen


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f, object_pairs_hook=no_duplicates)


def build(table):
    """The factor matrix of a table, as doubles."""
    names = [u[0] for u in table["units"]]
    if len(set(names)) != len(names):
        raise TableError("field names are not unique")
    if len(names) < 2:
        raise TableError("a group needs at least two fields")
    base = [exact(u[1]) for u in table["units"]]
    rule = factor_rule(table["rule"])
    index = {n: i for i, n in enumerate(names)}
    factors = [[1.0 if a == b else rule(base[a] / base[b]) for b in range(len(names))]
               for a in range(len(names))]
    for pair, constant in table.get("exceptions", {}).items():
        a_name, sep, b_name = pair.partition(">")
        if not sep or a_name not in index or b_name not in index or a_name == b_name:
            raise TableError(f"exception {pair!r} does not name two fields of the table")
        a, b = index[a_name], index[b_name]
        if constant == "quotient":
            factors[a][b] = nearest_double(base[a] / base[b])
        elif DECIMAL.match(constant):
            factors[a][b] = nearest_double(Fraction(constant))
        else:
            raise TableError(f"exception {pair!r}: {constant!r} is not a decimal or 'quotient'")
    return names, factors


def literal(x):
    text = repr(x)  # the shortest text that reads back as the same double
    return text


def render(table, source_name):
    names, factors = build(table)
    prefix = table["name"]
    if not re.fullmatch(r"[A-Z][A-Za-z0-9]*", prefix):
        raise TableError(f"bad name {prefix!r}")
    n = len(names)
    out = []
    out.append(f"// Generated by converters/factors/generate.py from converters/factors/{source_name}.")
    out.append("// Do not edit; change the table and run the script again.")
    comment = table.get("comment")
    if comment:
        words, line = comment.split(), "//"
        for w in words:
            if len(line) + 1 + len(w) > 98:
                out.append(line)
                line = "//"
            line += " " + w
        out.append(line)
    out.append(f"// {prefix}Factors[a][b]: a value of field a times this is the number of field b.")
    out.append("")
    out.append(f"inline constexpr int {prefix}FieldCount = {n};")
    out.append("")
    out.append(f"inline constexpr const char* {prefix}FieldNames[{prefix}FieldCount] = {{")
    line = "   "
    for name in names:
        item = f' "{name}",'
        if len(line) + len(item) > 98:
            out.append(line)
            line = "   "
        line += item
    out.append(line)
    out.append("};")
    out.append("")
    out.append(f"inline constexpr double {prefix}Factors[{prefix}FieldCount][{prefix}FieldCount] = {{")
    for a, row in enumerate(factors):
        out.append(f"    // {names[a]}")
        out.append("    {")
        for start in range(0, n, PER_LINE):
            chunk = ", ".join(literal(x) for x in row[start:start + PER_LINE])
            out.append(f"        {chunk},")
        out.append("    },")
    out.append("};")
    return "\n".join(out) + "\n"


def output_path(table):
    return HERE.parent / f"{table['name']}Factors.inc"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tables", nargs="*", type=Path, help="table files (default: all here)")
    parser.add_argument("--check", action="store_true", help="only compare with the checked-in files")
    args = parser.parse_args(argv)
    tables = args.tables or sorted(HERE.glob("*.json"))
    stale = []
    for path in tables:
        try:
            table = load(path)
            text = render(table, Path(path).name)
        except (TableError, KeyError, ValueError) as e:
            print(f"{path}: {e}", file=sys.stderr)
            return 2
        target = output_path(table)
        current = target.read_text(encoding="utf-8") if target.exists() else None
        if args.check:
            if current != text:
                stale.append(target)
        elif current != text:
            target.write_text(text, encoding="utf-8")
            print(f"wrote {target}")
    if stale:
        for t in stale:
            print(f"stale: {t}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
