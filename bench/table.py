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
    print(f"| {what:<46} | {value:<42} | {target:<15} | {'yes' if ok else 'NO':<3} |")


def main():
    frame = medians(sys.argv[1])
    print(f"| {'figure':<46} | {'measured':<42} | {'target':<15} | met |")
    print(f"|{'-' * 48}|{'-' * 44}|{'-' * 17}|-----|")
    present = ms(frame["BM_present"])
    ordinary = ms(frame["BM_ordinary_frame"])
    busiest = frame["BM_ordinary_frame"]
    row(f"ordinary frame / present (room {int(busiest['level'])}, {int(busiest['statues'])} statues)",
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
    replay = frame["BM_replay/1000"]
    fps = replay["frames_per_second"]
    row(f"headless replay, painting (~{replay['frames_per_replay']:.0f} frames a room)",
        f"{fps:,.0f} frames/s ({1e6 / fps:.0f} us a frame)", ">= 5,000/s", fps >= 5000)
    row("  (present alone, the bound of the above)", f"{1 / present * 1000:,.0f} presents/s", "", True)
    # The room checker's benchmark: the search over all shipped rooms.
    for path in sys.argv[2:]:
        for name, r in sorted(medians(path).items()):
            if "all_rooms" not in name:
                continue
            peak = r.get("peak_memory_MiB", 0)
            if "stats" in name:
                # Every reachable position of every room, with the figures of --stats.
                row(f"checker --stats, all {int(r.get('rooms', 0))} shipped rooms",
                    f"{ms(r):.0f} ms, {r.get('positions_per_second', 0):,.0f} positions/s, "
                    f"peak {peak:.0f} MiB", "<= 30 s, 1 GiB", ms(r) <= 30000 and peak <= 1024)
                continue
            row(f"checker, all {int(r.get('rooms', 0))} shipped rooms",
                f"{ms(r):.0f} ms, {r.get('positions_per_second', 0):,.0f} positions/s, "
                f"peak {peak:.0f} MiB", "<= 10 s, 1 GiB", ms(r) <= 10000 and peak <= 1024)

if __name__ == "__main__":
    main()
