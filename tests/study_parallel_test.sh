#!/bin/bash
# A small study spread over three shards by GNU parallel with local jobs,
# then summarised from the shard files, against the same study run whole in
# one process: the per-run lines (without the measured "seconds") and the
# tables (without the mean time) must be the same, byte for byte.
# Usage: study_parallel_test.sh SHORTSCHED_CLI
set -euo pipefail
cli=$1
command -v parallel >/dev/null || { echo "GNU parallel is not installed (Debian package parallel)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cat >s.json <<'STUDY'
{
  "name": "shards against a whole run",
  "seed": 11,
  "replicates": 4,
  "methods": ["ga", "hybrid", "heuristic", "optimum"],
  "configurations": {"grid": {
    "populationSize": 200,
    "generationCount": 5,
    "parentPoolSize": [10, 40],
    "mutationPerMille": [0, 30, 100]
  }},
  "instances": [
    {"random": {"jobCounts": [8, 9], "count": 2, "preset": 1, "seed": 4}}
  ]
}
STUDY

"$cli" study s.json --threads 1 --results whole.jsonl
parallel --will-cite -j2 "$cli" study s.json --threads 1 --shard {}/3 ::: 1 2 3
ls s.shard-1-of-3.jsonl s.shard-2-of-3.jsonl s.shard-3-of-3.jsonl >/dev/null

# Run lines without their measured time, in a fixed order; the header as it is.
runs() { tail -q -n +2 "$@" | sed -E 's/,"seconds":[^,}]*//' | sort; }
[[ "$(head -n 1 whole.jsonl)" == "$(head -n 1 s.shard-1-of-3.jsonl)" ]] || { echo "the headers differ" >&2; exit 1; }
runs whole.jsonl >whole.runs
runs s.shard-*-of-3.jsonl >shards.runs
[[ $(wc -l <whole.runs) -eq 96 ]] || { echo "the whole run has $(wc -l <whole.runs) lines, not 96" >&2; exit 1; }
diff whole.runs shards.runs || { echo "the shards' runs differ from the whole run's" >&2; exit 1; }
grep -q '"seconds"' whole.jsonl  # the time was there to be left out

# The tables without the mean time (CSV column meanSeconds, text column "mean s").
drop_time_csv() {
  awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == "meanSeconds") c = i }
           { $c = ""; print }' OFS=,
}
"$cli" summarize --format csv whole.jsonl | drop_time_csv >whole.csv
"$cli" summarize --format csv s.shard-*-of-3.jsonl | drop_time_csv >shards.csv
[[ $(wc -l <whole.csv) -eq 13 ]] || { echo "the table has $(wc -l <whole.csv) lines, not 13" >&2; exit 1; }
diff whole.csv shards.csv || { echo "the merged table differs from the whole run's" >&2; exit 1; }
# Rows past the title and head without their next-to-last field, the mean time;
# single spaces, as the columns' widths follow the times.
drop_time_text() { awk '{ if (NR > 2) $(NF - 1) = ""; $1 = $1; print }'; }
"$cli" summarize whole.jsonl >whole.txt
"$cli" summarize s.shard-*-of-3.jsonl >shards.txt
diff <(drop_time_text <whole.txt) <(drop_time_text <shards.txt) || { echo "the text tables differ" >&2; exit 1; }
cat shards.txt
echo "3 shards through GNU parallel equal the whole run: $(wc -l <whole.runs) runs, $(($(wc -l <whole.csv) - 1)) table rows"
