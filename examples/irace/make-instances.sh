#!/bin/bash
# Remakes the training instances:
# - instances/: twelve jobs each, drawn as the window's "losuj" draws them
#   from the ranges of preset 1, a(0,500) and b(0,0.1), one sequence from
#   seed 2024;
# - instances-hard/: twenty jobs each from the same ranges, with release
#   times drawn from 0 up to half the total base time (the family "release
#   0.5" of docs/studies.md, on which the ratio heuristic misses the optimum
#   on nearly every instance), one sequence from seed 2024.
set -euo pipefail
cd "$(dirname "$0")"
program=${SHORTSCHED_CLI:-shortsched-cli}
rm -f instances/*.json instances-hard/*.json
"$program" generate --preset 1 --jobs 12 --count 10 --seed 2024 --output 'instances/train-{}.json'
"$program" generate --preset 1 --jobs 20 --count 10 --seed 2024 --kind release --release-spread 0.5 \
  --output 'instances-hard/train-{}.json'
ls instances instances-hard
