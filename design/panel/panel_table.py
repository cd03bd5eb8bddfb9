#!/usr/bin/env python3
"""The blind panel's figures for docs/rooms.md: for each shipped room from 6 on, the last panel
that judged the room as its file is now (matched by the git blob of the map), beside the
checker's find effort. Usage: panel_table.py PLINTH_CHECK ROOT"""
import json
import statistics
import subprocess
import sys

check, root = sys.argv[1], sys.argv[2]
lines = [l.rstrip("\n").split("\t") for l in list(open(root + "/design/panel/results.tsv"))[1:]]


def blob(path):
    return subprocess.check_output(["git", "hash-object", path], text=True).strip()[:10]


print("""
## The blind panel

Made by `design/panel/panel_table.py` from `design/panel/results.tsv` (the build target
`rooms_table` appends it). Each room from 6 on is judged by fresh solvers who see only what a
player sees (design/panel/README.md); these are the figures of the last panel that judged the
room as it is now. Time is from a solver's first look to its solve, as a multiple of its own
time on the reference room; the rating is 1 (trivial) to 5 (very hard).

| Room | Find effort | Panel | Solvers | Median rating | Median time (× reference) | First attempts failed | Solved within 8 |
|------|-------------|-------|---------|---------------|---------------------------|-----------------------|-----------------|""")
paths = ["%s/maps/%02d.map" % (root, level) for level in range(6, 16)]
out = subprocess.run([check, "--json"] + paths, capture_output=True, text=True).stdout
efforts = [json.loads(line).get("find_effort", 0.0) for line in out.splitlines()]
for level, path, effort in zip(range(6, 16), paths, efforts):
    mine = blob(path)
    # Rows are matched by the map's blob alone: a room moved to another slot keeps the figures of
    # the panels that played its file, and the reference's rows count only for the room that is
    # the reference's file (room 8 as it stood when the panel began).
    rows = [l for l in lines if l[3] == mine]
    if not rows:
        print("| %d | %.1f | not judged as it is now | | | | | |" % (level, effort))
        continue
    panel = rows[-1][0]
    rows = [l for l in rows if l[0] == panel]
    times = [float(l[9]) for l in rows if l[9] != "-"]
    print("| %d | %.1f | %s | %d | %g | %s | %d | %d of %d |" % (
        level, effort, panel, len(rows), statistics.median(int(l[10]) for l in rows),
        "%.1f" % statistics.median(times) if times else "-",
        sum(1 for l in rows if l[7] != "yes"), sum(1 for l in rows if l[4] == "yes"), len(rows)))
