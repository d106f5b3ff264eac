#!/usr/bin/env python3
"""Start-up cost of the two programs, over repeated whole-process runs.

Usage: bench/startup_bench.py BUILD_DIR [RUNS]

For each command: the median CPU time (user + system) and the median and
largest peak resident memory (ru_maxrss) over RUNS runs (default 30), taken
from the kernel's accounting of each finished child. Commands:

  quorvel-keys --version       what loading the program alone costs
  quorvel-keys 2 sqrt_x        a start-up to ready plus two keys
  quorvel-keys right:sine      the same with one help screen shown
  quorvel (window)             peak memory two seconds after start-up, SDL's
                               dummy video and audio drivers (a few runs; its
                               CPU figure is in clock ticks of 10 ms)

With --json, prints one JSON object instead of the table (bench/report.py
reads it).
"""
import json
import os
import statistics
import subprocess
import sys
import time

CPU_MARGIN_MS = 20.0   # `2 sqrt_x` may cost at most this much above --version
KEYS_RSS_MB = 20.0     # peak of `2 sqrt_x`
WINDOW_RSS_MB = 28.0   # peak of the window program


def run_once(measurer, argv, env=None, seconds=None):
    """(cpu_ms, peak_rss_kb) of one run of argv. Short runs go through
    measure_run, so that the peak is the program's own. With `seconds`, the
    program (the window) must still be running after that long: its VmHWM is
    read then and it is ended."""
    if seconds is None:
        out = subprocess.run([measurer, *argv], env=env, capture_output=True, text=True,
                             cwd="/tmp", check=True).stdout.split()
        cpu_ms, rss_kb, status = float(out[0]), int(out[1]), int(out[2])
        if status != 0:
            raise RuntimeError(f"{' '.join(argv)} failed with status {status}")
        return cpu_ms, rss_kb
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            cwd="/tmp")
    try:
        time.sleep(seconds)
        if proc.poll() is not None:
            raise RuntimeError(f"{argv[0]} exited early with status {proc.returncode}")
        with open(f"/proc/{proc.pid}/status") as f:
            hwm = next(int(line.split()[1]) for line in f if line.startswith("VmHWM:"))
        with open(f"/proc/{proc.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        ticks = os.sysconf("SC_CLK_TCK")
        cpu_ms = (int(fields[11]) + int(fields[12])) * 1000.0 / ticks  # utime + stime
        return cpu_ms, hwm
    finally:
        if proc.poll() is None:
            proc.terminate()
        proc.wait()


def summary(argv, samples):
    cpu = [c for c, _ in samples]
    rss = [r for _, r in samples]
    return {
        "command": " ".join(os.path.basename(a) if i == 0 else a for i, a in enumerate(argv)),
        "runs": len(samples),
        "cpu_ms_median": statistics.median(cpu),
        "cpu_ms_min": min(cpu),
        "rss_mb_median": statistics.median(rss) / 1024.0,
        "rss_mb_max": max(rss) / 1024.0,
    }


def collect(build, runs):
    """The commands run in turn, round after round, so that a change in the
    machine's load weighs on all of them alike."""
    measurer = os.path.join(build, "bench", "measure_run")
    keys = os.path.join(build, "shell", "quorvel-keys")
    window = os.path.join(build, "shell", "quorvel")
    commands = {
        "version": [keys, "--version"],
        "sqrt": [keys, "2", "sqrt_x"],
        "help": [keys, "right:sine"],
    }
    samples = {name: [] for name in commands}
    for argv in commands.values():
        run_once(measurer, argv)  # warm the page cache
    for _ in range(runs):
        for name, argv in commands.items():
            samples[name].append(run_once(measurer, argv))
    results = {name: summary(commands[name], samples[name]) for name in commands}
    if os.path.exists(window):
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        try:
            window_runs = [run_once(measurer, [window], env, seconds=2.0)
                           for _ in range(max(3, runs // 10))]
            results["window"] = summary([window], window_runs)
        except RuntimeError as e:
            results["window_error"] = str(e)
    return results


def verdict(ok):
    return "met" if ok else "MISSED"


def print_table(r):
    print("| command | CPU ms (median / least) | peak RSS MiB (median / max) |")
    print("|---|---:|---:|")
    for key in ("version", "sqrt", "help", "window"):
        if key in r:
            m = r[key]
            print(f"| {m['command']} | {m['cpu_ms_median']:.1f} / {m['cpu_ms_min']:.1f} | "
                  f"{m['rss_mb_median']:.1f} / {m['rss_mb_max']:.1f} |")
    extra = r["sqrt"]["cpu_ms_median"] - r["version"]["cpu_ms_median"]
    least = r["sqrt"]["cpu_ms_min"] - r["version"]["cpu_ms_min"]
    print(f"\n`quorvel-keys 2 sqrt_x` above `--version`: {extra:.1f} ms CPU by the medians, "
          f"{least:.1f} ms by the least times "
          f"(target at most {CPU_MARGIN_MS:.0f} ms: {verdict(extra <= CPU_MARGIN_MS)}); "
          f"peak {r['sqrt']['rss_mb_max']:.1f} MiB "
          f"(target under {KEYS_RSS_MB:.0f} MiB: {verdict(r['sqrt']['rss_mb_max'] < KEYS_RSS_MB)})")
    if "window" in r:
        peak = r["window"]["rss_mb_max"]
        print(f"Window program (dummy video driver), peak after start-up: {peak:.1f} MiB "
              f"(target under {WINDOW_RSS_MB:.0f} MiB: {verdict(peak < WINDOW_RSS_MB)})")
    elif "window_error" in r:
        print(f"Window program: n/a ({r['window_error']})")


def main():
    args = [a for a in sys.argv[1:] if a != "--json"]
    build = os.path.abspath(args[0] if args else "build")
    runs = int(args[1]) if len(args) > 1 else 30
    results = collect(build, runs)
    if "--json" in sys.argv:
        print(json.dumps(results))
    else:
        print_table(results)


if __name__ == "__main__":
    main()
