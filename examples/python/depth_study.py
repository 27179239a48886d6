"""Depth study: the verdicts and multiple-seam stability factors of one
project over a list of depths of cover.

    python3 depth_study.py PROJECT.VSK depths.csv results.csv

depths.csv has a column "DepthOfCover" (in the project's units); results.csv
gets a row per depth. A depth the input dialog would refuse gets its
message in the "Note" column instead of results.
"""
import csv
import sys

import vesk


def study(project_file, depths_file, results_file):
    p = vesk.open(project_file)
    longwall = p.vesk.ActiveMiningMode == 0
    method = p.kavo if longwall else p.ondar
    factors = "KavoSFMS" if longwall else "OndarSFMS"
    second = "Tailgate" if longwall else "Retreat"
    with open(depths_file, newline="") as f:
        depths = [float(row["DepthOfCover"]) for row in csv.DictReader(f)]

    rows = []
    for depth in depths:
        row = {"DepthOfCover": depth}
        try:
            method.DepthOfCover = depth
        except ValueError as refused:
            row["Note"] = str(refused)
            rows.append(row)
            continue
        r = p.calc()
        row["Development"] = r["Verdict"].get("Development", "")
        row[second] = r["Verdict"].get(second, "")
        row["CriticalInterburdenDev"] = r["CriticalInterburdenDev"][0]
        for i, sf in enumerate(r[factors], start=1):
            row[f"{factors}{i}"] = sf
        rows.append(row)

    columns = []
    for row in rows:
        columns += [c for c in row if c not in columns and c != "Note"]
    with open(results_file, "w", newline="") as f:
        out = csv.DictWriter(f, fieldnames=columns + ["Note"])
        out.writeheader()
        out.writerows(rows)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    study(*sys.argv[1:])
