#!/usr/bin/env bash
# scripts/fuzz.sh [COUNT] gives each fuzzer of the fuzz build that many inputs, shared among JOBS
# processes, and prints `inputs` and `crashes`. A hang, a leak or a huge allocation is a crash too.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

count=${1:-1000000}
jobs=${JOBS:-$(nproc)}
folder=$root/build/fuzz
[[ $count =~ ^[1-9][0-9]*$ ]] || fail "COUNT must be a positive number."

# run_fuzzer NAME SEEDS JOB. The corpus is kept, so a later run starts from what this one found.
run_fuzzer() {
  local log=$folder/logs/$1-$3.log
  mkdir -p "$folder/corpus/$1"
  "$folder/bin/fuzz-$1" -runs=$(((count + jobs - 1) / jobs)) -seed=$((${SEED:-1} + $3)) \
    -max_len=4096 -timeout=10 -malloc_limit_mb=256 -print_final_stats=1 \
    -artifact_prefix="$folder/logs/$1-" "$folder/corpus/$1" "$root/$2" &>"$log" && return
  say "fuzz-$1 failed. The report, with the file that repeats it, is in $log"
  return 1
}

rm -rf "$folder/logs"
mkdir -p "$folder/logs"
crashes=0
while read -r name seeds; do
  running=()
  for ((job = 0; job < jobs; job++)); do
    run_fuzzer "$name" "$seeds" "$job" </dev/null &
    running+=($!)
  done
  for process in "${running[@]}"; do
    wait "$process" || crashes=$((crashes + 1))
  done
done <"$folder/fuzzers.txt"

awk '/^stat::number_of_executed_units:/ { sum += $2 } END { print "inputs", sum + 0 }' \
  "$folder"/logs/*.log
echo "crashes $crashes"
((crashes == 0))
