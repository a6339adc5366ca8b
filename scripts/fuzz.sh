#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a bounded time:
# scripts/fuzz.sh [seconds] (default 60 for the JSON reader, half of it for battle orders, role
# data and the socket engine's framing).
# Picture bytes (the PNG and JPG decoders) get a third of the time. The fuzzers run side by side,
# one per core. Exits non-zero when a fuzzer finds a crash; the crashing input is left in
# build-fuzz/ as crash-<hash>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/deps.sh
. scripts/ccache-env.sh
# Line tables only, as for the other builds: a crash report keeps its file:line frames.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  -DTEZ_BUILD_FUZZ=ON -DTEZ_BUILD_TESTS=ON -DTEZ_BUILD_BENCH=OFF > /dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target json_fuzz orders_fuzz appinfo_fuzz launch_fuzz roledata_fuzz picture_fuzz socket_frames_fuzz \
  push_fuzz frame_fuzz rewards_fuzz update_fuzz save_archive_fuzz sync_fuzz info_markup_fuzz \
  notice_fuzz
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# run_fuzz TARGET SEEDS SECONDS: new inputs go to a scratch copy, so the committed seeds stay as
# they are; the progress lines go to a log, and its end (or the crash report) is printed, as one
# block, when the run ends.
run_fuzz() {
  local target=$1 seeds=$2 time=$3
  local corpus log status=0 report
  corpus=$(mktemp -d)
  cp "$seeds"/* "$corpus"/
  log=build-fuzz/$target.log
  if build-fuzz/fuzz/"$target" -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/ "$corpus" > "$log" 2>&1; then
    report=$(grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log" || tail -n 5 "$log")
  else
    status=1
    report=$(tail -n 80 "$log")
  fi
  rm -rf "$corpus"
  printf 'fuzz: %s for %s s\n%s\n' "$target" "$time" "$report"
  return $status
}

# Each fuzzer is one process on one core: as many run at once as there are cores, each for its
# own time, the longest first.
slots=$(nproc)
pids=()
# start TARGET SEEDS SECONDS: once a core is free.
start() {
  while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do
    sleep 1
  done
  run_fuzz "$@" &
  pids+=($!)
}

start json_fuzz fuzz/corpus/json "$seconds"
start orders_fuzz fuzz/corpus/orders $(( (seconds + 1) / 2 ))
start roledata_fuzz fuzz/corpus/roledata $(( (seconds + 1) / 2 ))
start socket_frames_fuzz fuzz/corpus/frames $(( (seconds + 1) / 2 ))
start picture_fuzz fuzz/corpus/pictures $(( (seconds + 2) / 3 ))
start appinfo_fuzz fuzz/corpus/appinfo $(( (seconds + 3) / 4 ))
start launch_fuzz fuzz/corpus/launch $(( (seconds + 3) / 4 ))
start push_fuzz fuzz/corpus/push $(( (seconds + 3) / 4 ))
start frame_fuzz fuzz/corpus/frame $(( (seconds + 3) / 4 ))
start rewards_fuzz fuzz/corpus/rewards $(( (seconds + 3) / 4 ))
start save_archive_fuzz fuzz/corpus/save $(( (seconds + 3) / 4 ))
start update_fuzz fuzz/corpus/update $(( (seconds + 3) / 4 ))
start sync_fuzz fuzz/corpus/sync $(( (seconds + 3) / 4 ))
start notice_fuzz fuzz/corpus/notice $(( (seconds + 3) / 4 ))
start info_markup_fuzz fuzz/corpus/info_markup $(( (seconds + 3) / 4 ))
failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
exit $failed
