#!/bin/bash
# The shipped irace set-up (examples/irace) as irace uses it: irace's own
# check of the scenario, then a tuning run with the smallest budget irace
# accepts on two cores. Passes when irace finishes and names a best
# configuration that keeps to the window's pool rule.
# Usage: irace_test.sh SHORTSCHED_CLI EXAMPLE_DIR
set -euo pipefail
export SHORTSCHED_CLI=$1
example=$2

irace=$(command -v irace || Rscript -e 'cat(system.file("bin", "irace", package = "irace"))' 2>/dev/null || true)
if [[ -z "$irace" || ! -x "$irace" ]]; then
  echo "irace is not installed (Debian package r-cran-irace)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$irace" --scenario "$example/scenario.txt" --exec-dir "$work" --check >"$work/check.log" 2>&1 || {
  cat "$work/check.log"
  exit 1
}
grep -q "Check successful" "$work/check.log" || { cat "$work/check.log"; exit 1; }
echo "irace --check: successful"

"$irace" --scenario "$example/scenario.txt" --exec-dir "$work" --max-experiments 300 --parallel 2 --seed 1 \
  >"$work/run.log" 2>&1 || {
  cat "$work/run.log"
  exit 1
}
best=$(grep -A1 "^# Best configurations as commandlines" "$work/run.log" | tail -n 1)
echo "best configuration: $best"
[[ "$best" =~ ^[0-9]+\ +--population=([0-9]+)\ --generations=([0-9]+)\ --pool=([0-9]+)\ --pmx-from=([0-9]+)\ --mutation=([0-9]+) ]] || {
  cat "$work/run.log"
  echo "irace named no best configuration" >&2
  exit 1
}
population=${BASH_REMATCH[1]}
pool=${BASH_REMATCH[3]}
(( population >= 50 && pool >= 10 && 5 * pool <= population )) || {
  echo "the best configuration breaks the pool rule: population $population, pool $pool" >&2
  exit 1
}
# The best configuration runs as the tuner ran it.
cost=$("$example/target-runner" best 1 1 "$example/instances/train-01.json" ${best#* })
[[ "$cost" =~ ^[0-9.]+(E-?[0-9]+)?$ ]] || { echo "the target runner printed '$cost'" >&2; exit 1; }
echo "cost on train-01: $cost"
