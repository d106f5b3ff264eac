#!/usr/bin/python3
"""Writes calc/gamma_tables.cpp: the exact factorial table 0! .. 53! and the
coefficients of the degree-18 rational approximation of the gamma function.

The factorials are computed with exact integer arithmetic; the coefficients
are the stored 58-digit values, copied digit for digit. Running the script
again reproduces the committed file byte for byte.

Usage: /usr/bin/python3 tools/gen_gamma_tables.py [output.cpp]
"""
import math
import os
import sys

FACTORIAL_ROWS = 54
DIGITS = 58

GAMMA_NUMERATOR = [
    "-5.912481763964296085364537921121894469286197251647395096717E+17",
    "-4.717058497892335483086034710979431317604224226308462064192E+17",
    "-2.246450986345258839732527610988410761487743604047809365929E+17",
    "-7.557004695979861464231205079299421368150950498030419784953E+16",
    "-2.011969131217222232739801916043254717277224433917567308304E+16",
    "-4.398226745871515983416304653020428391562665832294162379585E+15",
    "-8.206906937281109401102572452549169896374021239224650451670E+14",
    "-1.322789888165502141941937823221262048933480230171064878785E+14",
    "-1.880067782876276606826787817315405999622742345402888940563E+13",
    "-2.356977184410569560019576350127682398452176846214326522603E+12",
    "-2.647193145842608886809448290640148008609163111624557002577E+11",
    "-2.633003131816446422625036348888003905814109117305307956749E+10",
    "-2.365071303430437803402432884631785032308620906491574721362E+9",
    "-1.851499176119348404312860698833527284923010854446138880266E+8",
    "-1.320729329836046259525551646676198994505279342985184008277E+7",
    "-7.700752568747209909209402763775218469392648579096164103549E+5",
    "-4.260189904557020895783283113474548704722401047214730819804E+4",
    "-1.492886468015406225665207105640893697129525299239987919572E+3",
    "-6.256702272349488810634358456931208373961403600035109996410E+1",
]

GAMMA_DENOMINATOR = [
    "1",
    "-5.912481763964296242685773901692391354247348992404864760058E+17",
    "-8.129835590497173313333425178257297405793198138579345089334E+17",
    "-1.091343906338043679126668419786427479136410617690322585477E+17",
    "1.289767875173439127302339755126998018808956479807227807631E+17",
    "4.947126226942919970689461905417461368169762203025840704046E+15",
    "-1.061910859017119828786834645392646463118346130311646226347E+16",
    "1.192597946579221792046477141541284866053971570305548073361E+15",
    "2.885227988520668283267186589966916018684269388835280162773E+14",
    "-8.875051258377661059698907254870904343601734861845542184668E+13",
    "6.862094325633383969762074706304033106304146575407299341270E+12",
    "8.059973506596536453658161347386074481006805807236217002583E+11",
    "-2.577450612839621771386583465149011686306287298720975038315E+11",
    "3.185587008230475825147436695178996318403991660420393940776E+10",
    "-2.415941710815636440490728476206158982952988634390247392032E+9",
    "1.211556169468558145416568212752681384245347130903005352321E+8",
    "-3.965570083735674285546403039788093398942016318960468546441E+6",
    "7.756435211927706464806005175606905995208729423344478078016E+4",
    "-6.933249099448989285945401288334852393791033828791924047361E+2",
]


def record(negative, digits, exponent):
    """Bytes of a BcdNumber: flags, two exponent bytes, 29 mantissa bytes."""
    assert len(digits) <= DIGITS and digits[0] != "0"
    digits = digits.ljust(DIGITS, "0")
    assert -9999 <= exponent <= 9999
    flags = (0x80 if negative else 0) | (0x40 if exponent < 0 else 0)
    e = "%04d" % abs(exponent)
    out = [flags, int(e[0:2], 16), int(e[2:4], 16)]
    for i in range(0, DIGITS, 2):
        out.append(int(digits[i:i + 2], 16))
    return out


def integer_record(n):
    s = str(n)
    significant = s.rstrip("0")
    assert len(significant) <= DIGITS, "not exact in 58 digits"
    return record(False, significant, len(s) - 1)


def printed_record(text):
    """A coefficient as printed: sign, d0.d1..d57, optional E exponent."""
    negative = text.startswith("-")
    body = text.lstrip("+-")
    mantissa, _, exponent = body.partition("E")
    head, _, tail = mantissa.partition(".")
    assert len(head) == 1 and head != "0"
    assert len(tail) in (0, DIGITS - 1), text
    return record(negative, head + tail, int(exponent or "0"))


def number_text(rec):
    """The 66-character text form of a record, for the comment of its row."""
    sign = "-" if rec[0] & 0x80 else "+"
    esign = "-" if rec[0] & 0x40 else "+"
    digits = "".join("%02x" % b for b in rec[3:])
    return "%s%s.%sE%s%02x%02x" % (sign, digits[0], digits[1:], esign, rec[1], rec[2])


def row(rec):
    mant = ", ".join("0x%02X" % b for b in rec[3:])
    return "    {0x%02X, 0x%02X, 0x%02X, {%s}},  // %s" % (
        rec[0], rec[1], rec[2], mant, number_text(rec))


def table(name, size, records):
    lines = ["const BcdNumber %s[%s] = {" % (name, size)]
    lines += [row(r) for r in records]
    lines.append("};")
    return lines


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "calc", "gamma_tables.cpp")
    assert len(GAMMA_NUMERATOR) == 19 and len(GAMMA_DENOMINATOR) == 19
    lines = [
        "// Generated by tools/gen_gamma_tables.py; do not edit.",
        "// The exact factorials 0! .. 53! and the coefficients of the rational",
        "// approximation of the gamma function on [2, 3].",
        '#include "calc/gamma_tables.h"',
        "",
    ]
    lines += table("FactorialTable", "kFactorialRows",
                   [integer_record(math.factorial(n)) for n in range(FACTORIAL_ROWS)])
    lines.append("")
    lines += table("GammaNumerator", "kGammaCoefficients",
                   [printed_record(t) for t in GAMMA_NUMERATOR])
    lines.append("")
    lines += table("GammaDenominator", "kGammaCoefficients",
                   [printed_record(t) for t in GAMMA_DENOMINATOR])
    with open(out_path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
