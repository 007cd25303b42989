#!/usr/bin/env python3
"""The whole driver path, measured against the floor of the work.

For each workload it generates the input (bench/driver/generate.py), runs
`vakto-expand FILE > OUT` (best of --runs by CPU time), then the floor pass
F over the bytes of the input and of the output (one scalar loop, see
floor_pass.cpp), and prints:

- time as a ratio to F, both measured in this run;
- peak RSS over (in + out), after taking off the RSS of a run on an empty
  file (the process, the library and the standard library, measured here).

Usage: bench/driver/run.py [--build build/release] [--driver PATH] [--runs 3]
                           [--only NAME,...] [--scale 1.0]
`--driver` measures another driver binary (with its library beside it) on
the same inputs, for before/after figures. The driver runs under
bench/driver/peak_rss.cpp, which reports its CPU time and peak RSS.
"""
import argparse
import os
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import generate  # noqa: E402


PEAK_RSS = None  # bench/driver/peak_rss.cpp, built beside floor_pass


def run_measured(cmd, stdout_path):
    """CPU seconds (user + sys), peak RSS in bytes and exit status of one run,
    measured by a small wrapper process: a child forked from this interpreter
    would count the interpreter's own memory as its peak."""
    line = subprocess.run([PEAK_RSS, stdout_path, *cmd], check=True, capture_output=True, text=True).stdout.split()
    return float(line[0]), int(line[1]), int(line[2])


def floor_seconds(floor, paths):
    line = subprocess.run([floor, *paths], check=True, capture_output=True, text=True).stdout.split()
    return float(line[0])


def measure(driver, floor, path, workdir, runs):
    out_path = os.path.join(workdir, "out.rs")
    best_cpu, peak = None, 0
    for _ in range(runs):
        cpu, rss, status = run_measured([driver, path], out_path)
        if status not in (0, 1):
            raise SystemExit(f"{driver} {path}: exit status {status}")
        best_cpu = cpu if best_cpu is None else min(best_cpu, cpu)
        peak = max(peak, rss)
    in_bytes, out_bytes = os.path.getsize(path), os.path.getsize(out_path)
    return best_cpu, peak, in_bytes, out_bytes, floor_seconds(floor, [path, out_path])


def workloads(scale):
    n = lambda x: max(1, int(x * scale))  # noqa: E731
    return [
        ("plain", lambda: generate.plain(n(15_500_000))),
        ("derive", lambda: generate.derive(n(20_000))),
        ("derive_x10", lambda: generate.derive(n(200_000))),
        ("deep_16", lambda: generate.deep(16, n(4_000_000))),
        ("deep_256", lambda: generate.deep(256, n(4_000_000))),
        ("symbols", lambda: generate.symbols(n(200_000))),
        ("queries", lambda: generate.queries(n(20_000))),
    ]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--driver")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--only")
    parser.add_argument("--scale", type=float, default=1.0)
    args = parser.parse_args()
    driver = args.driver or os.path.join(args.build, "vakto-expand")
    floor = os.path.join(args.build, "bench", "floor_pass")
    global PEAK_RSS
    PEAK_RSS = os.path.join(args.build, "bench", "peak_rss")
    only = set(args.only.split(",")) if args.only else None

    with tempfile.TemporaryDirectory() as workdir:
        empty = os.path.join(workdir, "empty.rs")
        pathlib.Path(empty).write_text("")
        base = max(run_measured([driver, empty], os.path.join(workdir, "out.rs"))[1] for _ in range(3))
        print(f"driver {driver}; base RSS {base / 1e6:.1f} MB")
        print(f"{'workload':<11} {'in MB':>8} {'out MB':>8} {'F ms':>8} {'driver ms':>10} {'x F':>7}"
              f" {'RSS MB':>8} {'RSS/(in+out)':>13}")
        results = {}
        for name, make in workloads(args.scale):
            if only and name not in only:
                continue
            path = os.path.join(workdir, name + ".rs")
            pathlib.Path(path).write_text(make())
            cpu, peak, in_bytes, out_bytes, f = measure(driver, floor, path, workdir, args.runs)
            total = in_bytes + out_bytes
            results[name] = cpu
            print(f"{name:<11} {in_bytes / 1e6:8.1f} {out_bytes / 1e6:8.1f} {f * 1e3:8.1f} {cpu * 1e3:10.1f}"
                  f" {cpu / f:7.1f} {peak / 1e6:8.1f} {(peak - base) / total:13.2f}")
            os.remove(path)
        if "derive" in results and "derive_x10" in results:
            print(f"derive_x10 / derive time: {results['derive_x10'] / results['derive']:.2f}")


if __name__ == "__main__":
    main()
