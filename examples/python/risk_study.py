"""Risk study: how likely is each predicted condition when the depth of cover
and the interburden are known only roughly?

    python3 risk_study.py PROJECT.VSK [SAMPLES]

Varies the depth of cover (normal, the project's value and a tenth of it as
the standard deviation) and the interburden (lognormal, the project's value
and a fifth of it), prints the chance of each condition per stage with its
95% interval, and the input that moves each stage's stability factor most.
"""
import sys

import vesk


def main(project_file: str, samples: int) -> None:
    with vesk.open(project_file) as p:
        record = p.kavo if p.method == "longwall" else p.ondar
        depth = record.DepthOfCover
        interburden = p.vesk.InterburdenThickness
        result = p.risk({"depth": ("normal", depth, depth / 10),
                         "interburden": ("lognormal", interburden, interburden / 5)},
                        samples=samples, seed=1, lhs=True)
    print(f"{result.counts['ok']} of {samples} samples completed")
    for stage, conditions in result.probabilities.items():
        for word, share in conditions.items():
            print(f"{stage:12} {word:6} {share.p:6.1%}  ({share.low:.1%} to {share.high:.1%})")
        strongest = max(result.sensitivity, key=lambda name: abs(result.sensitivity[name][stage] or 0))
        print(f"{stage:12} driven most by {strongest}")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 1000)
