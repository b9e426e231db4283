#!/bin/bash
# A study as a Slurm job array (examples/slurm/) on a one-node Slurm started
# here from Debian's packages (slurm-wlm, munge): munged, slurmctld and
# slurmd run as root from a temporary folder with a configuration of their
# own (their own ports, state and socket; nothing under /etc is used or
# changed), the array of three shards and the merge step are submitted with
# submit.sh, and the merged tables are checked against the same study run
# whole in one process: the per-run lines (without the measured "seconds")
# and the CSV table (without the mean time) byte for byte.
#
# Exits 77 (SKIPPED in ctest) with the reason when it cannot run here: not
# root, a program missing, or the one-node Slurm not up within a minute (its
# logs are printed). Runnable by hand, as root:
#   bash tests/study_slurm_test.sh build/cli/shortsched-cli examples/slurm
# KEEP=1 keeps the temporary folder (logs, configuration, results).
# Usage: study_slurm_test.sh SHORTSCHED_CLI EXAMPLES_SLURM_FOLDER
set -euo pipefail
cli=$(readlink -f "$1")
examples=$(readlink -f "$2")
skip() { echo "SKIPPED: $*" >&2; exit 77; }

[[ $(id -u) -eq 0 ]] || skip "starting slurmctld, slurmd and munged needs root"
for program in munged slurmctld slurmd sbatch squeue sinfo scontrol; do
  command -v "$program" >/dev/null || skip "$program is not installed (Debian packages slurm-wlm and munge)"
done

work=$(mktemp -d /tmp/slurm-test-XXXXXX)
chmod 700 "$work"
pids=()
jobs=""
cleanup() {
  local status=$?
  # The test's jobs, if any is left, then only the daemons this test started, by their process ids.
  if [[ -n $jobs ]]; then
    # shellcheck disable=SC2086 # one argument per job
    scancel ${jobs//,/ } 2>/dev/null || true
    for _ in $(seq 30); do [[ -z $(squeue -h -j "$jobs" -o %i 2>/dev/null) ]] && break; sleep 0.2; done
  fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  done
  if [[ ${KEEP:-0} == 1 ]]; then echo "kept $work" >&2; else rm -rf "$work"; fi
  exit "$status"
}
trap cleanup EXIT
show_logs() {
  for log in "$work"/munged.log "$work"/slurmctld.log "$work"/slurmd.log; do
    [[ -f $log ]] && { echo "--- $log (last lines)" >&2; tail -n 15 "$log" >&2; }
  done
  return 0
}

# munge: a key of its own, its socket in the work folder.
mkdir -p "$work/munge"
chmod 700 "$work/munge"
head -c 1024 /dev/urandom >"$work/munge/munge.key"
chmod 400 "$work/munge/munge.key"
socket=$work/munge/munge.socket
munged --force --key-file="$work/munge/munge.key" --socket="$socket" --pid-file="$work/munge/munged.pid" \
  --log-file="$work/munged.log" --seed-file="$work/munge/munged.seed" \
  || { show_logs; skip "munged did not start"; }
for _ in $(seq 50); do [[ -s $work/munge/munged.pid ]] && break; sleep 0.1; done
[[ -s $work/munge/munged.pid ]] || { show_logs; skip "munged wrote no pid file"; }
pids+=("$(cat "$work/munge/munged.pid")")

# One node, this machine, with all its cores; ports from the test's process id.
host=$(hostname -s)
cpus=$(nproc)
port=$((20000 + $$ % 20000))
mkdir -p "$work/state" "$work/spool"
conf=$work/slurm.conf
cat >"$conf" <<CONF
ClusterName=shortschedtest
MailProg=/bin/true
SlurmctldHost=$host(127.0.0.1)
SlurmUser=root
SlurmdUser=root
SlurmctldPort=$port
SlurmdPort=$((port + 1))
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$socket
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/slurmctld.log
SlurmdLogFile=$work/slurmd.log
SlurmctldDebug=info
SlurmdDebug=info
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
MpiDefault=none
SwitchType=switch/none
SchedulerType=sched/backfill
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
NodeName=$host NodeAddr=127.0.0.1 CPUs=$cpus State=UNKNOWN
PartitionName=test Nodes=ALL Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF=$conf

slurmctld -D -i -f "$conf" >"$work/slurmctld.out" 2>&1 &
pids+=($!)
slurmd -D -f "$conf" -N "$host" >"$work/slurmd.out" 2>&1 &
pids+=($!)

# Up within a minute: the node idle in sinfo.
state=""
for _ in $(seq 60); do
  state=$(sinfo -h -N -o %t 2>/dev/null || true)
  [[ $state == idle ]] && break
  for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null || { cat "$work"/*.out >&2; show_logs; skip "a Slurm daemon ended at start"; }; done
  sleep 1
done
if [[ $state != idle ]]; then
  cat "$work"/*.out >&2
  show_logs
  skip "the one-node Slurm was not up within a minute (node state: '${state:-no answer}')"
fi
echo "one-node Slurm up: $(sinfo -h -o '%P %D %c %t')"

cd "$work"
cat >s.json <<'STUDY'
{
  "name": "a Slurm job array against a whole run",
  "seed": 23,
  "replicates": 3,
  "methods": ["ga", "hybrid", "heuristic", "optimum"],
  "configurations": {"grid": {
    "populationSize": 200,
    "generationCount": 5,
    "parentPoolSize": [10, 40],
    "mutationPerMille": [0, 50, 100]
  }},
  "instances": [
    {"random": {"jobCounts": [8, 9], "count": 2, "preset": 2, "seed": 5}}
  ]
}
STUDY

"$cli" study s.json --threads 1 --results whole.jsonl

export SHORTSCHED_CLI=$cli
read -r array merge < <(bash "$examples/submit.sh" s.json 3)
jobs=$array,$merge
echo "submitted: array $array, merge $merge"
for _ in $(seq 300); do
  [[ -z $(squeue -h -j "$jobs" -o %i 2>/dev/null) ]] && break
  sleep 1
done
[[ -z $(squeue -h -j "$jobs" -o %i 2>/dev/null) ]] || { squeue >&2; show_logs; echo "the jobs did not end within five minutes" >&2; exit 1; }
for out in slurm-*.out; do echo "--- $out"; cat "$out"; done
[[ -f s.table.csv ]] || { show_logs; echo "the merge step wrote no table" >&2; exit 1; }

# Run lines without their measured time, in a fixed order; the header as it is.
runs() { tail -q -n +2 "$@" | sed -E 's/,"seconds":[^,}]*//' | sort; }
[[ "$(head -n 1 whole.jsonl)" == "$(head -n 1 s.shard-1-of-3.jsonl)" ]] || { echo "the headers differ" >&2; exit 1; }
runs whole.jsonl >whole.runs
runs s.shard-1-of-3.jsonl s.shard-2-of-3.jsonl s.shard-3-of-3.jsonl >shards.runs
[[ $(wc -l <whole.runs) -eq 72 ]] || { echo "the whole run has $(wc -l <whole.runs) lines, not 72" >&2; exit 1; }
diff whole.runs shards.runs || { echo "the job array's runs differ from the whole run's" >&2; exit 1; }

# The tables without the mean time (CSV column meanSeconds).
drop_time_csv() {
  awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == "meanSeconds") c = i }
           { $c = ""; print }' OFS=,
}
"$cli" summarize --format csv whole.jsonl | drop_time_csv >whole.csv
drop_time_csv <s.table.csv >shards.csv
[[ $(wc -l <whole.csv) -eq 13 ]] || { echo "the table has $(wc -l <whole.csv) lines, not 13" >&2; exit 1; }
diff whole.csv shards.csv || { echo "the merged table differs from the whole run's" >&2; exit 1; }
[[ -s s.table.txt && -s s.table.json ]] || { echo "the merge step left out the text or JSON table" >&2; exit 1; }
cat s.table.txt
echo "a job array of 3 shards on a one-node Slurm equals the whole run: $(wc -l <whole.runs) runs, $(($(wc -l <whole.csv) - 1)) table rows"
