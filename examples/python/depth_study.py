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


def study(project_file: str, depths_file: str, results_file: str) -> None:
    with vesk.open(project_file) as p:
        second = "tailgate" if p.method == "longwall" else "retreat"
        with open(depths_file, newline="") as f:
            depths = [float(row["DepthOfCover"]) for row in csv.DictReader(f)]

        rows: list[dict[str, object]] = []
        for depth in depths:
            row: dict[str, object] = {"DepthOfCover": depth}
            try:
                r = p.evaluate(depth=depth)  # p itself keeps its own depth
            except vesk.InputError as refused:
                row["Note"] = str(refused)
                rows.append(row)
                continue
            row["Development"] = r.verdict["development"].name
            row[second.capitalize()] = r.verdict[second].name if second in r.verdict else ""
            row[f"CriticalInterburdenDev ({r.length_unit})"] = r.critical_interburden["development"][0]
            for case, sf in r.stability_factors["multiple_seam"].items():
                row[f"SF {case}"] = sf
            rows.append(row)

    columns: list[str] = []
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
