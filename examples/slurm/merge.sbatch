#!/bin/bash
# The merge step after a study's job array (submit.sh runs it once every
# task has ended well): the shard files summarised into one set of tables,
# STUDY.table.txt, .csv and .json beside the study file. Every one of the M
# shard files must be there; summarize warns on stderr (in this job's output)
# when runs are missing.
#
# Usage: sbatch --dependency=afterok:ARRAY_JOB merge.sbatch STUDY.json M
#SBATCH --job-name=shortsched-merge
#SBATCH --cpus-per-task=1
#SBATCH --output=slurm-%j-merge.out
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: sbatch merge.sbatch STUDY.json M" >&2; exit 2; }
study=$1
shards=$2
cli=${SHORTSCHED_CLI:-shortsched-cli}

stem=${study%.json}
files=()
for ((k = 1; k <= shards; ++k)); do files+=("$stem.shard-$k-of-$shards.jsonl"); done
"$cli" summarize "${files[@]}" >"$stem.table.txt"
"$cli" summarize --format csv "${files[@]}" >"$stem.table.csv"
"$cli" summarize --format json "${files[@]}" >"$stem.table.json"
echo "merged ${#files[@]} shards into $stem.table.txt, .csv and .json"
