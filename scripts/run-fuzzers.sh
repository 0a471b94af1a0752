#!/usr/bin/env bash
# Runs every libFuzzer target of a TESSERA_FUZZ build for a short bounded time, seeded
# from the shipped files, the golden corpus and fuzz/seeds, two at a time.
#   scripts/run-fuzzers.sh BUILD_DIR [SECONDS_EACH]
# A crash leaves its input in BUILD_DIR/fuzz-findings/ and fails the run; turn it into a
# test of the reader it broke.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=${2:-20}
findings="$build/fuzz-findings"
mkdir -p "$findings"

seeds_of() {
  case $1 in
    level_file_fuzz) echo data/levels tests/golden/corpus/levels ;;
    replay_fuzz) echo tests/golden/corpus/replays ;;
    *) echo "fuzz/seeds/${1%_fuzz}" ;;
  esac
}

run_one() {
  local target=$1 seconds=$2 findings=$3
  shift 3
  local work
  work=$(mktemp -d)
  if "$build_dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/$target-" -print_final_stats=1 "$work" "$@" >"$findings/$target.log" 2>&1; then
    echo "run-fuzzers: $target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$findings/$target.log" | grep -o '[0-9]*$') runs in ${seconds}s, no crash"
    rm -rf "$work"
  else
    echo "run-fuzzers: $target FAILED; its input is in $findings, the end of its log:"
    tail -n 30 "$findings/$target.log" | sed 's/^/  /'
    rm -rf "$work"
    return 1
  fi
}
export -f run_one
export build_dir=$build

failed=0
pids=()
for program in "$build"/fuzz/*_fuzz; do
  target=$(basename "$program")
  # shellcheck disable=SC2046
  run_one "$target" "$seconds" "$findings" $(seeds_of "$target") &
  pids+=($!)
  if ((${#pids[@]} == 2)); then
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    pids=()
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
