#!/usr/bin/env python3
"""Runs the engine benchmark and the libmpdec timings and prints one table.

Usage: bench/report.py BUILD_DIR
Columns: operation, Quorvel ns, MPFR ns, libmpdec ns, Quorvel/MPFR,
Quorvel/libmpdec, and the geometric mean of the Quorvel/MPFR ratios.
"""
import json
import math
import os
import subprocess
import sys


def run_engine_bench(build):
    exe = os.path.join(build, "bench", "engine_bench")
    out = subprocess.run([exe, "--benchmark_format=json", "--benchmark_min_time=0.2"],
                         check=True, capture_output=True, text=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        side, op = b["name"].split("/", 1)
        scale = {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]]
        times.setdefault(op, {})[side] = b["cpu_time"] * scale
    return times


def run_mpdec():
    here = os.path.dirname(os.path.abspath(__file__))
    out = subprocess.run([sys.executable, os.path.join(here, "mpdec_bench.py")],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    engine = run_engine_bench(build)
    mpdec = run_mpdec()
    print("| operation | Quorvel ns | MPFR ns | libmpdec ns | Quorvel/MPFR | Quorvel/libmpdec |")
    print("|---|---:|---:|---:|---:|---:|")
    logs = []
    for op, t in engine.items():
        qv, mp = t.get("qv"), t.get("mpfr")
        md = mpdec.get(op)
        md_ns = md["ns"] if md else None
        mark = "*" if md and md["recipe"] else ""
        r_mp = qv / mp if qv and mp else None
        r_md = qv / md_ns if qv and md_ns else None
        if r_mp:
            logs.append(math.log(r_mp))
        fmt = lambda v, p=0: "n/a" if v is None else f"{v:.{p}f}"
        print(f"| {op} | {fmt(qv)} | {fmt(mp)} | {fmt(md_ns)}{mark} | {fmt(r_mp, 2)} | {fmt(r_md, 2)} |")
    if logs:
        print(f"\nGeometric mean of Quorvel/MPFR: {math.exp(sum(logs) / len(logs)):.2f}")
    print("\n* libmpdec has no such function: timed with the standard recipe built on it.")


if __name__ == "__main__":
    main()
