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


def named(runs, prefix):
    """The run whose name is prefix, or starts with prefix and a "/" (iterations, repeats)."""
    for name, r in runs.items():
        if name == prefix or name.startswith(prefix + "/"):
            return r
    raise KeyError(prefix)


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
        f"{fps:,.0f} frames/s ({1e6 / fps:.1f} us a frame)", ">= 5,000/s", fps >= 5000)
    row("  (present alone, the bound before presenting only where needed)",
        f"{1 / present * 1000:,.0f} presents/s", "", True)
    shot = frame["BM_replay_with_screenshot/1000/0"]["frames_per_second"]
    every = frame["BM_replay_with_screenshot/1000/1"]["frames_per_second"]
    row("replay with a screenshot / presenting every frame",
        f"{shot:,.0f} / {every:,.0f} frames/s = {shot / every:.1f}x", ">= 10x", shot >= 10 * every)
    soak = ms(named(frame, "BM_soak/200000/0")) / 1000
    soak_every = ms(named(frame, "BM_soak/200000/1")) / 1000
    row("200,000-frame soak / presenting every frame",
        f"{soak:.1f} s / {soak_every:.1f} s = {soak_every / soak:.1f}x faster", ">= 10x",
        soak_every >= 10 * soak)
    # The room checker's benchmark: the search over all shipped rooms.
    for path in sys.argv[2:]:
        runs = medians(path)
        checker_rows(runs)
        for name, r in sorted(runs.items()):
            if "all_rooms" not in name or "tool_stats" in name or "exact_moves" in name:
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

def checker_rows(runs):
    """The push-level checker against the move-level one, the halls and the store."""
    def get(prefix):
        try:
            return named(runs, prefix)
        except KeyError:
            return None
    exact, tool = get("BM_tool_stats_all_rooms/-1"), get("BM_tool_stats_all_rooms/0")
    if exact and tool:
        row("checker --stats, 15 rooms, parallel / move level on 1 core",
            f"{ms(tool) / 1000:.2f} s / {ms(exact) / 1000:.2f} s = {ms(exact) / ms(tool):.1f}x faster",
            ">= 5x", ms(exact) >= 5 * ms(tool))
    push, moves = get("BM_stats_all_rooms"), get("BM_stats_all_rooms_exact_moves")
    if push and moves:
        row("  positions/s, push level / move level (1 core)",
            f"{push['positions_per_second']:,.0f} / {moves['positions_per_second']:,.0f}", "", True)
    hall = get("BM_hall_stats/3")
    if hall:
        whole = hall.get("complete", 0) == 1
        row("hall, 3 statues, --stats over the whole graph",
            f"{ms(hall) / 1000:.1f} s, {hall['positions']:,.0f} positions, "
            f"{hall['peak_memory_MiB']:.0f} MiB{'' if whole else ', not to its end'}",
            "<= 20 s, 1 GiB", whole and ms(hall) <= 20000 and hall["peak_memory_MiB"] <= 1024)
        row("  push level: positions/s, bytes/position",
            f"{hall['positions_per_second']:,.0f}/s, {hall['bytes_per_position']:.0f} B", "", True)
    else:
        row("hall, 3 statues, --stats over the whole graph", "not measured to its end",
            "<= 20 s, 1 GiB", False)
    for statues in (3, 5, 6):
        r = get(f"BM_hall_fewest_pushes/{statues}")
        if r:
            row(f"hall, {statues} statues, fewest pushes proven (--pushes)",
                f"{ms(r) / 1000:.2f} s, {r['positions']:,.0f} positions, "
                f"{r['peak_memory_MiB']:.0f} MiB", "<= 60 s, 2 GiB",
                ms(r) <= 60000 and r["peak_memory_MiB"] <= 2048)
    store = get("BM_store_ten_million")
    if store:
        row("position store, 10^7 push-level positions",
            f"{store['peak_memory_MiB']:.0f} MiB, {store['bytes_per_position']:.0f} B/position",
            "<= 1 GiB", store["peak_memory_MiB"] <= 1024)


if __name__ == "__main__":
    main()
