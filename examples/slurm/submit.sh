#!/bin/bash
# A study as a Slurm job array of M shards, and the merge of their results
# once every shard has ended well (afterok), in two submissions. Run it in
# the folder the jobs should work in (the study file's paths are relative to
# it), on a file system every node sees.
#
# Usage: submit.sh STUDY.json M [sbatch options, e.g. --partition=short --cpus-per-task=4]
# Prints the two job ids: the array's, then the merge's. The tables end up in
# STUDY.table.txt, .csv and .json. To run shortsched-cli from elsewhere than
# PATH: SHORTSCHED_CLI=/path/to/shortsched-cli submit.sh ...
set -euo pipefail
[[ $# -ge 2 ]] || { echo "usage: submit.sh STUDY.json M [sbatch options]" >&2; exit 2; }
here=$(dirname "$(readlink -f "$0")")
study=$1
shards=$2
shift 2
[[ $shards =~ ^[1-9][0-9]*$ ]] || { echo "submit.sh: M must be a whole number from 1: $shards" >&2; exit 2; }

array=$(sbatch --parsable --array=1-"$shards" "$@" "$here/study.sbatch" "$study" "$shards")
array=${array%%;*}  # "id;cluster" on a federation
merge=$(sbatch --parsable --dependency=afterok:"$array" --kill-on-invalid-dep=yes "$@" \
  "$here/merge.sbatch" "$study" "$shards")
echo "$array ${merge%%;*}"
