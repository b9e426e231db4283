#!/bin/bash
# Remakes the training instances: twelve jobs each, drawn as the window's
# "losuj" draws them from the ranges of preset 1, a(0,500) and b(0,0.1),
# one sequence from seed 2024.
set -euo pipefail
cd "$(dirname "$0")"
program=${SHORTSCHED_CLI:-shortsched-cli}
rm -f instances/*.json
"$program" generate --preset 1 --jobs 12 --count 10 --seed 2024 --output 'instances/train-{}.json'
ls instances
