#!/usr/bin/env python3
"""How well the checker's find effort predicts the panel: for every room the panel has judged
(each version of it, by its map's blob in results.tsv), the median time as a multiple of the
reference beside the find effort of that version, and Spearman's rank correlation over them all.
Usage: design/panel/correlation.py PLINTH_CHECK   (from the repository's top folder)"""
import json
import statistics
import subprocess
import sys
import tempfile

check = sys.argv[1]
judged = {}
for line in list(open("design/panel/results.tsv"))[1:]:
    f = line.rstrip("\n").split("\t")
    room, blob, ratio = f[2], f[3], f[9]
    if ratio == "-":
        continue
    judged.setdefault((room, blob), []).append(float(ratio))


def effort(room, blob):
    level = "8" if room == "ref" else str(int(room))
    with tempfile.NamedTemporaryFile("wb", suffix=".map") as t:
        t.write(subprocess.check_output(["git", "cat-file", "blob", blob]))
        t.flush()
        out = subprocess.run([check, "--json", "--level", level, t.name],
                             capture_output=True, text=True).stdout
    return json.loads(out.splitlines()[0]).get("find_effort", 0.0)


def ranks(values):
    order = sorted(range(len(values)), key=lambda k: values[k])
    r = [0.0] * len(values)
    k = 0
    while k < len(order):
        j = k
        while j + 1 < len(order) and values[order[j + 1]] == values[order[k]]:
            j += 1
        for m in range(k, j + 1):
            r[order[m]] = (k + j) / 2 + 1
        k = j + 1
    return r


rows = [(room, blob, statistics.median(v), effort(room, blob)) for (room, blob), v in judged.items()]
print("room\tmap\tpanel_x_reference\tfind_effort")
for room, blob, ratio, e in rows:
    print("%s\t%s\t%.1f\t%.1f" % (room, blob, ratio, e))
a, b = ranks([r[2] for r in rows]), ranks([r[3] for r in rows])
ma, mb = statistics.mean(a), statistics.mean(b)
cov = sum((x - ma) * (y - mb) for x, y in zip(a, b))
rho = cov / (sum((x - ma) ** 2 for x in a) * sum((y - mb) ** 2 for y in b)) ** 0.5
print("Spearman's rank correlation over %d rooms: %.2f" % (len(rows), rho))
