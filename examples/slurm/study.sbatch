#!/bin/bash
# One shard of a study per task of a Slurm job array: task K of M runs the
# runs with run % M == K - 1 and writes STUDY.shard-K-of-M.jsonl beside the
# study file (STUDY being the file's name without .json). A task that runs
# again (requeued, or the array submitted again) resumes its shard: the runs
# already in the file are skipped.
#
# Usage (submit.sh does this and the merge):
#   sbatch --array=1-M study.sbatch STUDY.json M
# M is given again as an argument, so that a single task submitted again
# (--array=3) still knows the shard count. The program is shortsched-cli
# on PATH, or $SHORTSCHED_CLI (sbatch passes the environment on).
#SBATCH --job-name=shortsched-study
#SBATCH --cpus-per-task=1
#SBATCH --output=slurm-%A_%a.out
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: sbatch --array=1-M study.sbatch STUDY.json M" >&2; exit 2; }
study=$1
shards=$2
task=${SLURM_ARRAY_TASK_ID:?not a task of a job array: sbatch --array=1-$shards ...}
cli=${SHORTSCHED_CLI:-shortsched-cli}

status=0
"$cli" study "$study" --threads "${SLURM_CPUS_PER_TASK:-1}" --shard "$task/$shards" || status=$?
# 3: every run of the shard finished, some ended in a computation error; the
# shard is complete and the merge may go on (summarize counts the errors).
if [[ $status -eq 3 ]]; then
  echo "shard $task/$shards: complete, some runs ended in a computation error" >&2
  status=0
fi
exit "$status"
