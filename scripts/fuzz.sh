#!/usr/bin/env bash
# Runs the libFuzzer targets for a bounded time: scripts/fuzz.sh [seconds] [target].
# With a target, that one runs for the seconds (default 60); without, every target of
# fuzz/targets.txt runs for its share of them (seconds * weight / 4), side by side, one per core.
# The targets are those of the sanitizer build (build-asan/, scripts/build.sh --sanitize), whose
# libraries are instrumented for coverage, so a run after scripts/test.sh --sanitize compiles
# nothing again. Each run prints its coverage (libFuzzer's cov: and ft:) when the seeds are read,
# after about 10 s and at the end. Exits non-zero when a fuzzer finds a crash; the crashing input
# is left in build-asan/ as crash-<hash>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
only=${2:-}
case "$seconds" in
  '' | *[!0-9]* | 0) echo "fuzz.sh: the seconds must be a positive whole number, not '$seconds'" >&2; exit 2 ;;
esac

# The list: "<target> <seed folder under fuzz/corpus/> <weight>" per line, '#' starts a comment.
names=() seeds=() times=()
line_no=0
while IFS= read -r line || [ -n "$line" ]; do
  line_no=$((line_no + 1))
  line=${line%%#*}
  read -r name corpus weight extra <<< "$line" || true
  [ -z "${name:-}" ] && continue
  if [ -n "${extra:-}" ] || [ -z "${corpus:-}" ] || ! [[ "${weight:-}" =~ ^[1-4]$ ]]; then
    echo "fuzz/targets.txt:$line_no: expected '<target> <seed folder> <weight 1..4>', got: $line" >&2
    exit 2
  fi
  if [ ! -d "fuzz/corpus/$corpus" ]; then
    echo "fuzz/targets.txt:$line_no: no seed folder fuzz/corpus/$corpus" >&2
    exit 2
  fi
  if [ -n "$only" ]; then
    [ "$name" = "$only" ] || continue
    time=$seconds
  else
    time=$(( (seconds * weight + 3) / 4 ))
  fi
  names+=("$name") seeds+=("fuzz/corpus/$corpus") times+=("$time")
done < fuzz/targets.txt
if [ ${#names[@]} -eq 0 ]; then
  echo "fuzz.sh: no target '$only' in fuzz/targets.txt" >&2
  exit 2
fi

bash scripts/deps.sh
targets=()
for name in "${names[@]}"; do
  targets+=(--target "$name")
done
dir=$(bash scripts/build.sh --sanitize "${targets[@]}" | tail -n 1)
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# cov_at LOG SECONDS: "cov: N ft: M" of the last progress line written by then (the log's lines
# start with the second they were read at), or "-" when there is none.
cov_at() {
  awk -v until="$2" '$1 <= until && / cov: / {
      for (i = 2; i < NF; i++) { if ($i == "cov:") c = $(i + 1); if ($i == "ft:") f = $(i + 1) }
    }
    END { if (c == "") print "-"; else print "cov: " c " ft: " f }' "$1"
}

# run_fuzz TARGET SEEDS SECONDS: new inputs go to a scratch copy, so the committed seeds stay as
# they are; the progress lines go to a log, each stamped with the second of the run it came at,
# and the coverage (or the crash report) is printed, as one block, when the run ends.
run_fuzz() {
  local target=$1 seeds=$2 time=$3
  local corpus log status=0 report begin line
  corpus=$(mktemp -d)
  cp -R "$seeds"/. "$corpus"/
  log=$dir/$target.log
  begin=$SECONDS
  {
    "$dir"/fuzz/"$target" -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$dir"/ "$corpus" 2>&1 || echo "exit $?"
  } | while IFS= read -r line; do
    printf '%d %s\n' $((SECONDS - begin)) "$line"
  done > "$log"
  rm -rf "$corpus"
  if grep -q '^[0-9]* exit [0-9]*$' "$log"; then
    status=1
    report=$(tail -n 80 "$log" | cut -d' ' -f2-)
  else
    report="  seeds read: $(awk '/INITED/' "$log" | head -n 1 | grep -o 'cov: [0-9]* ft: [0-9]*' || echo -)
  at 10 s:    $(cov_at "$log" 10)
  at the end: $(cov_at "$log" 1000000)
  $(grep -E '^[0-9]+ stat::(number_of_executed_units|new_units_added)' "$log" | cut -d' ' -f2- | tr -s ' \n' ' ')"
  fi
  printf 'fuzz: %s for %s s\n%s\n' "$target" "$time" "$report"
  return $status
}

# Each fuzzer is one process on one core: as many run at once as there are cores, each for its
# own time, the longest first.
slots=$(nproc)
pids=()
for i in $(for i in "${!names[@]}"; do echo "$i ${times[$i]}"; done | sort -s -k2,2nr | cut -d' ' -f1); do
  while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do
    sleep 1
  done
  run_fuzz "${names[$i]}" "${seeds[$i]}" "${times[$i]}" &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
exit $failed
