#!/usr/bin/env bash
# The genetic algorithm side by side with its peers: the program's own run,
# the same scheme in plain C++, pagmo2's sga on random keys and the same
# scheme in DEAP, on one case (the compiled-in instance's first n jobs) and
# one budget of evaluations. Prints evaluations per second of CPU time and the
# ratio project / peer, at:
#   the default settings at n = 10 and n = 20;
#   population 100 000, 100 generations, pool 1 000 (n = 10);
#   population 100 000, 20 generations, pool 20 000 (n = 10).
# The compiled programs run K times each, and each keeps its least CPU time, since a shared machine slows single runs by a third and more; DEAP,
# tens of times slower, runs once.
# Usage: bench/peers/run.sh [build-dir] [--repeats K] [--deap-scale K] [--quick]
#   build-dir       a CMake build of this project (default: build); the
#                   bench's targets are built in it first, so a run after a
#                   change measures the change
#   --repeats K     runs of each compiled program (default 3)
#   --deap-scale K  DEAP runs the two large settings with population and pool
#                   divided by K (default 10; 1 runs them whole, which takes
#                   minutes); its rate is per evaluation all the same
#   --quick         the default settings only
# Needs /usr/bin/python3 with python3-deap and libpagmo-dev for two of the
# peers; a missing one is skipped with a message.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build"
deapScale=10
repeats=3
quick=0
while [[ $# -gt 0 ]]; do
  case "$1" in
    --deap-scale) deapScale="$2"; shift 2 ;;
    --repeats) repeats="$2"; shift 2 ;;
    --quick) quick=1; shift ;;
    -h|--help) sed -n '2,20p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "run.sh: unknown option $1" >&2; exit 2 ;;
    *) build=$(cd "$1" && pwd); shift ;;
  esac
done

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  echo "Configuring $build" >&2
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target peers_project peers_plain >/dev/null
bin="$build/bench/peers"
havePagmo=1
if ! cmake --build "$build" --target peers_pagmo >/dev/null 2>&1; then
  havePagmo=0
  echo "pagmo2 skipped: the peers_pagmo target is missing (install libpagmo-dev and reconfigure)" >&2
fi
haveDeap=1
if ! /usr/bin/python3 -c 'import deap' 2>/dev/null; then
  haveDeap=0
  echo "DEAP skipped: /usr/bin/python3 cannot import deap (install python3-deap)" >&2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

read -r defaultSize defaultGenerations defaultPool < <("$bin/peers_project" --defaults)

# "<evaluations> <cpu seconds> <best cmax>" from one program's output line.
figures() {
  sed -n 's/^evaluations=\([0-9]*\) cpu_seconds=\([0-9.]*\) best_cmax=\(.*\)$/\1 \2 \3/p'
}

# measure <program> <arguments>...: its figures; stops the bench when it
# prints none (a failed run).
measure() {
  local result
  result=$("$@" | figures)
  if [[ -z "$result" ]]; then
    echo "run.sh: no result from $*" >&2
    exit 1
  fi
  echo "$result"
}

# least <program> <arguments>...: measure, $repeats times, keeping the figures
# of the run with the least CPU time.
least() {
  local best="" run
  for ((r = 0; r < repeats; ++r)); do
    run=$(measure "$@")
    if [[ -z "$best" ]] || awk -v a="${run#* }" -v b="${best#* }" 'BEGIN { split(a, x, " "); split(b, y, " "); exit !(x[1] < y[1]) }'; then
      best=$run
    fi
  done
  echo "$best"
}

# rate <evaluations> <seconds>: evaluations per second as "1.25 M" or "23.8 k".
rate() {
  awk -v e="$1" -v s="$2" 'BEGIN {
    r = e / s
    if (r >= 1e6) printf "%.3g M", r / 1e6; else if (r >= 1e3) printf "%.3g k", r / 1e3; else printf "%.3g", r }'
}

# ratio <project evaluations> <project seconds> <peer evaluations> <peer seconds>
ratio() {
  awk -v pe="$1" -v ps="$2" -v qe="$3" -v qs="$4" 'BEGIN {
    r = (pe / ps) / (qe / qs)
    f = r >= 1 ? r : 1 / r
    text = sprintf(f < 10 ? "%.2f×" : "%.0f×", f)
    if (r >= 1) printf "project %s faster", text; else printf "**project %s slower**", text }'
}

rows=("$defaultSize $defaultGenerations $defaultPool 10" "$defaultSize $defaultGenerations $defaultPool 20")
if [[ $quick -eq 0 ]]; then
  rows+=("100000 100 1000 10" "100000 20 20000 10")
fi

table="$work/table"
details="$work/details"
: >"$table"
: >"$details"
for row in "${rows[@]}"; do
  read -r size generations pool jobs <<<"$row"
  caseFile="$work/case$jobs.txt"
  "$bin/peers_project" --write-case "$caseFile" --jobs "$jobs"
  budget=(--case "$caseFile" --population "$size" --generations "$generations" --pool "$pool")
  label="$size/$generations/$pool, n = $jobs"
  echo "Running $label" >&2

  read -r pe ps pc <<<"$(least "$bin/peers_project" "${budget[@]}")"
  line="| $label | $(rate "$pe" "$ps")"
  printf '| %s | this project | %s | %.3f | %s |\n' "$label" "$pe" "$ps" "$pc" >>"$details"

  read -r qe qs qc <<<"$(least "$bin/peers_plain" "${budget[@]}")"
  line+=" | $(rate "$qe" "$qs") ($(ratio "$pe" "$ps" "$qe" "$qs"))"
  printf '| %s | plain C++ | %s | %.3f | %s |\n' "$label" "$qe" "$qs" "$qc" >>"$details"

  if [[ $havePagmo -eq 1 ]]; then
    read -r qe qs qc <<<"$(least "$bin/peers_pagmo" "${budget[@]}")"
    line+=" | $(rate "$qe" "$qs") ($(ratio "$pe" "$ps" "$qe" "$qs"))"
    printf '| %s | pagmo2 sga | %s | %.3f | %s |\n' "$label" "$qe" "$qs" "$qc" >>"$details"
  else
    line+=" | skipped"
  fi

  if [[ $haveDeap -eq 1 ]]; then
    scale=1
    [[ $size -gt $defaultSize ]] && scale=$deapScale
    deapBudget=(--case "$caseFile" --population $((size / scale)) --generations "$generations" --pool $((pool / scale)))
    read -r qe qs qc <<<"$(measure /usr/bin/python3 "$root/bench/peers/deap_ga.py" "${deapBudget[@]}")"
    note=""
    [[ $scale -ne 1 ]] && note=", at 1/$scale of the budget"
    line+=" | $(rate "$qe" "$qs") ($(ratio "$pe" "$ps" "$qe" "$qs")$note)"
    printf '| %s | DEAP%s | %s | %.3f | %s |\n' "$label" "$note" "$qe" "$qs" "$qc" >>"$details"
  else
    line+=" | skipped"
  fi
  echo "$line |" >>"$table"
done

commit=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
echo
echo "## The genetic algorithm against its peers"
echo
echo "Evaluations per second of CPU time, the least of $repeats runs of each compiled program and one run of DEAP,"
echo "at commit $commit on $(nproc) cores of $cpu"
echo "(a shared machine: other work ran at the same time). Settings are population/generations/pool."
echo
echo "| settings | this project | plain C++, same operators | pagmo2 sga, random keys | DEAP, same operators |"
echo "|---|---|---|---|---|"
cat "$table"
echo
echo "| settings | program | evaluations | CPU seconds | best Cmax found |"
echo "|---|---|---|---|---|"
cat "$details"
