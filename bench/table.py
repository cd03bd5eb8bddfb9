#!/usr/bin/env python3
"""Prints the benchmark table from Google Benchmark JSON files (medians of the repetitions)."""
import json
import sys


def medians(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    out = {}
    for r in runs:
        if r.get("aggregate_name", "median") == "median" and not r.get("error_occurred"):
            out[r["run_name"]] = r
    return out


def ms(r):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[r["time_unit"]]
    return r["real_time"] * scale


def row(what, value, target, ok):
    print(f"| {what:<44} | {value:<34} | {target:<14} | {'yes' if ok else 'NO':<3} |")


def main():
    frame = medians(sys.argv[1])
    print(f"| {'figure':<44} | {'measured':<34} | {'target':<14} | met |")
    print(f"|{'-' * 46}|{'-' * 36}|{'-' * 16}|-----|")
    present = ms(frame["BM_present"])
    ordinary = ms(frame["BM_ordinary_frame"])
    row(f"ordinary frame / present ({int(frame['BM_ordinary_frame']['statues'])} statues)",
        f"{ordinary * 1000:.0f} us / {present * 1000:.0f} us = {ordinary / present:.2f}",
        "<= 1.2", ordinary / present <= 1.2)
    cells = ms(frame["BM_present_and_cells"])
    first = ms(frame["BM_first_frame"])
    row("first frame / (present + 1200 cell draws)",
        f"{first * 1000:.0f} us / {cells * 1000:.0f} us = {first / cells:.2f}", "<= 1.2",
        first / cells <= 1.2)
    assets = ms(frame["BM_asset_loading"])
    row("asset loading (43 images, 2 samples)",
        f"{assets:.1f} ms = {assets / 20:.1f}% of the 2000 ms splash", "< 2000 ms", assets < 2000)
    fps = frame["BM_replay/1000"]["frames_per_second"]
    row("headless replay with painting", f"{fps:,.0f} frames/s ({1e6 / fps:.0f} us a frame)",
        ">= 5,000/s", fps >= 5000)
    row("  (present alone, the bound of the above)", f"{1 / present * 1000:,.0f} presents/s", "", True)
    for path in sys.argv[2:]:
        for name, r in medians(path).items():
            skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads",
                    "iterations", "real_time", "cpu_time", "time_unit", "family_index",
                    "per_family_instance_index", "aggregate_name", "aggregate_unit"}
            counters = ", ".join(f"{k} {v:,.0f}" for k, v in r.items()
                                 if k not in skip and isinstance(v, (int, float)))
            row(f"checker {name}", f"{ms(r):.1f} ms; {counters}", "see checker", True)


if __name__ == "__main__":
    main()
