"""Writes the engine's reference test data in its one line format, read by
tests/engine/test_data.h:

    # a comment
    @source tools/gen_ref_exp.py          (a directive: name and value)
    operation operand... -> result [flags] [allowance]

flags is the result's flag byte as two hex digits (present when the case
checks it); allowance names an accuracy band: u<n> units of the 58th digit,
r<d> relative 10^-d, a<d> absolute 10^-d. For example
    ln +1.5E+0000 -> +4.054651081081643819780131155...E-0001 00
"""


def case(operation, operands, result, flags=None, allowance=None):
    """One case line; flags an int (written as two hex digits) or None."""
    words = [operation] + list(operands) + ["->", result]
    if flags is not None:
        words.append("%02X" % flags)
    if allowance is not None:
        words.append(allowance)
    return " ".join(words)


def write(path, source, comments, cases):
    """The file: comment lines, the @source directive, then the cases."""
    lines = ["# " + c for c in comments] + ["@source " + source] + list(cases)
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
