#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs the JSON target for a bounded
# time: scripts/fuzz.sh [seconds] (default 60). Exits non-zero when the fuzzer finds a crash;
# the crashing input is left in build-fuzz/ as crash-<hash>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTEZ_BUILD_FUZZ=ON -DTEZ_BUILD_TESTS=ON -DTEZ_BUILD_BENCH=OFF > /dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target json_fuzz
# New inputs go to a scratch copy, so the committed seeds stay as they are.
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp fuzz/corpus/json/* "$corpus"/
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The fuzzer's progress lines go to a log; its end (or the crash report) is printed.
log=build-fuzz/json_fuzz.log
if build-fuzz/fuzz/json_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/ "$corpus" > "$log" 2>&1; then
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log" || tail -n 5 "$log"
else
  tail -n 80 "$log"
  exit 1
fi
