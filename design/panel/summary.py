#!/usr/bin/env python3
"""One solver's times from the log that look/play/probe keep: per room, the attempts and probes
up to the first finished attempt, whether the first attempt finished, and the minutes from the
first look to that attempt, also as a multiple of the reference room's minutes.
Usage: summary.py SOLVER_DIR"""
import sys

rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1] + "/log.tsv")]
rooms = {}
for when, mode, name, ended, _ in rows:
    r = rooms.setdefault(name, {"look": None, "attempts": 0, "probes": 0, "first": None,
                                "solved": None})
    when = int(when)
    if mode == "look":
        if r["look"] is None:
            r["look"] = when
        continue
    if r["solved"] is not None:
        continue
    if r["look"] is None:
        r["look"] = when
    if mode == "probe":
        r["probes"] += 1
        continue
    r["attempts"] += 1
    if r["first"] is None:
        r["first"] = ended
    if ended == "exit":
        r["solved"] = when

def minutes(r):
    return None if r["solved"] is None else (r["solved"] - r["look"]) / 60.0

ref = minutes(rooms["ref"]) if "ref" in rooms else None
print("room\tsolved\tattempts\tprobes\tfirst_attempt_finished\tminutes\tx_reference")
for name, r in rooms.items():
    m = minutes(r)
    ratio = "-" if m is None or not ref else "%.1f" % (m / ref)
    print("%s\t%s\t%d\t%d\t%s\t%s\t%s" % (
        name, "yes" if r["solved"] else "no", r["attempts"], r["probes"],
        "yes" if r["first"] == "exit" else "no", "-" if m is None else "%.2f" % m, ratio))
