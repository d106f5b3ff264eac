#!/usr/bin/env python3
"""Runs the benchmarks and prints one report.

Usage: bench/report.py BUILD_DIR [--engine-only] [--write]
(a Release build with engine_bench, shell_bench and shell/quorvel built)

--engine-only prints the engine table alone. --write also puts that table,
with the commit it ran on, into docs/benchmarks.md (between the
"engine-table" markers) and the geometric mean and libmpdec span into the
README's headline figures (between the "engine-headline" markers), so that
both always come from one run.

1. Engine table, one row per operation and operand band ("sin@1.23": sin
   of a 58-digit operand near 1.23; see bench/engine_bench.cpp): operation, Quorvel ns, MPFR ns, libmpdec ns, Quorvel/MPFR,
   Quorvel/libmpdec, and the geometric mean of the Quorvel/MPFR ratios over
   the engine rows (the key-level gamma and factorial rows are calculator
   code and stay out of it).
   Each figure is the median of three runs of one process, so both sides of
   a ratio are timed under the same load.
2. Whole program on the headless backend: the cost of one key press per key
   family, start-up to ready (cues and waits fast-forwarded), and a script
   of 10,000 arithmetic keys.
3. Start-up over repeated whole-process runs (bench/startup_bench.py): CPU
   time and peak memory of quorvel-keys --version, quorvel-keys 2 sqrt_x and
   quorvel-keys right:sine, and the peak memory of the window program
   shell/quorvel two seconds after start-up (SDL's dummy drivers).
"""
import json
import math
import os
import subprocess
import sys

REPETITIONS = ["--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"]
KEY_LEVEL = {"gamma", "factorial"}  # calculator code, not engine entries


def run_json(exe, *args):
    out = subprocess.run([exe, "--benchmark_format=json", *args],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)["benchmarks"]


def medians(benchmarks):
    """{name: benchmark} for the median aggregates (or plain runs)."""
    out = {}
    for b in benchmarks:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b.get("run_name", b["name"])
        out[name.split("/min_time:")[0]] = b
    return out


def ns(b):
    return b["cpu_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]


def run_engine_bench(build):
    exe = os.path.join(build, "bench", "engine_bench")
    times = {}
    for name, b in medians(run_json(exe, "--benchmark_min_time=0.2", *REPETITIONS)).items():
        side, op = name.split("/", 1)
        times.setdefault(op, {})[side] = ns(b)
    return times


def run_mpdec():
    here = os.path.dirname(os.path.abspath(__file__))
    out = subprocess.run([sys.executable, os.path.join(here, "mpdec_bench.py")],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def fmt(v, p=0):
    return "n/a" if v is None else f"{v:.{p}f}"


def engine_table(build):
    """Prints the engine table; returns (its lines, geometric mean, the
    least and greatest libmpdec/Quorvel speed-up)."""
    engine = run_engine_bench(build)
    mpdec = run_mpdec()
    lines = ["| operation | Quorvel ns | MPFR ns | libmpdec ns | Quorvel/MPFR | Quorvel/libmpdec |",
             "|---|---:|---:|---:|---:|---:|"]
    logs, speedups = [], []
    for op, t in engine.items():
        qv, mp = t.get("qv"), t.get("mpfr")
        md = mpdec.get(op)
        md_ns = md["ns"] if md else None
        mark = "*" if md and md["recipe"] else ""
        r_mp = qv / mp if qv and mp else None
        r_md = qv / md_ns if qv and md_ns else None
        if r_mp and op not in KEY_LEVEL:
            logs.append(math.log(r_mp))
        if r_md and op not in KEY_LEVEL:
            speedups.append(1 / r_md)
        lines.append(f"| {op} | {fmt(qv)} | {fmt(mp)} | {fmt(md_ns)}{mark} | {fmt(r_mp, 2)} | {fmt(r_md, 2)} |")
    mean = math.exp(sum(logs) / len(logs)) if logs else None
    lines.append("")
    if mean is not None:
        lines.append(f"Geometric mean of Quorvel/MPFR over the engine rows: {mean:.2f}")
        lines.append("")
    lines.append("\\* libmpdec has no such function: timed with the standard recipe built on it.")
    lines.append("gamma and factorial are the calculator's key-level routines, not engine entries.")
    print("\n".join(lines))
    return lines, mean, (min(speedups), max(speedups)) if speedups else None


def commit_of_tree():
    """The commit the working tree is at, marked when it has changes."""
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    head = subprocess.run(["git", "-C", root, "rev-parse", "--short", "HEAD"],
                          capture_output=True, text=True).stdout.strip()
    # The two pages this run writes do not count as changes.
    dirty = subprocess.run(["git", "-C", root, "status", "--porcelain", "--untracked-files=no",
                            "--", ".", ":!docs/benchmarks.md", ":!README.md"],
                           capture_output=True, text=True).stdout.strip()
    return head + (" with uncommitted changes" if dirty else "")


def replace_between(path, marker, text):
    with open(path) as f:
        content = f.read()
    start, end = f"<!-- {marker} -->", f"<!-- /{marker} -->"
    a, b = content.index(start) + len(start), content.index(end)
    with open(path, "w", newline="\n") as f:
        f.write(content[:a] + "\n" + text + "\n" + content[b:])


def write_docs(lines, mean, span):
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    commit = commit_of_tree()
    replace_between(os.path.join(root, "docs", "benchmarks.md"), "engine-table",
                    f"Measured on commit {commit} by `python3 bench/report.py BUILD --write`.\n\n"
                    + "\n".join(lines))
    headline = (f"- Engine operations on 58-digit operands, over operand bands: geometric mean\n"
                f"  of Quorvel/MPFR (at 193 bits) {mean:.2f}, target at most 0.80; faster than\n"
                f"  libmpdec (Python's `decimal`) in every row, by {span[0]:.1f}x to {span[1]:.0f}x\n"
                f"  (commit {commit}, the same run as docs/benchmarks.md).")
    replace_between(os.path.join(root, "README.md"), "engine-headline", headline)


def shell_table(build):
    exe = os.path.join(build, "bench", "shell_bench")
    if not os.path.exists(exe):
        print("\n(shell_bench not built: no whole-program figures)")
        return
    runs = medians(run_json(exe, "--benchmark_min_time=0.2", *REPETITIONS))
    print("\n| key family (cycle) | us per key press |")
    print("|---|---:|")
    for name, b in runs.items():
        if name.startswith("key/"):
            print(f"| {name[4:]} | {b['per_key'] * 1e6:.1f} |")
    start = runs.get("program/startup")
    script = runs.get("program/script10k")
    print()
    if start:
        print(f"Start-up to ready (headless, cues and waits fast-forwarded): {ns(start) / 1e6:.1f} ms")
    if script:
        ms = ns(script) / 1e6
        verdict = "met" if ms < 1000 else "MISSED"
        print(f"Script of 10,000 arithmetic keys: {ms:.0f} ms (target under 1000 ms: {verdict})")


def startup_section(build):
    """The start-up table of bench/startup_bench.py."""
    here = os.path.dirname(os.path.abspath(__file__))
    if not os.path.exists(os.path.join(build, "bench", "measure_run")):
        print("\n(bench/measure_run not built: no start-up figures)")
        return
    sys.path.insert(0, here)
    import startup_bench
    print()
    startup_bench.print_table(startup_bench.collect(os.path.abspath(build), 30))


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    build = args[0] if args else "build"
    lines, mean, span = engine_table(build)
    if "--write" in sys.argv:
        write_docs(lines, mean, span)
    if "--engine-only" in sys.argv:
        return
    shell_table(build)
    startup_section(build)


if __name__ == "__main__":
    main()
