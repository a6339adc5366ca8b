#!/usr/bin/env bash
# Runs every command line of the ```sh blocks of README.md and docs/*.md, so that what the pages
# tell a reader to type keeps working, and checks that their relative links lead to files.
# usage: scripts/check-docs.sh [BUILD_DIR]   (default: $TEZ_BUILD_DIR, else build/)
# Each ```sh block runs as one shell session, as a reader who types it into one terminal would
# (a server started with & is there for the next line), in a folder of its own that reads a
# scratch copy of the tree whose build/ is BUILD_DIR, with a HOME of its own: a block is a recipe
# on its own, and the blocks and pages run side by side. A block has $TEZ_DOCS_SECONDS (default
# 120) seconds for each of its lines. A line ending in a backslash goes on on the next line. The
# top-level commands that CI runs itself are listed as skipped, not run: they install, build and
# test everything.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${TEZ_BUILD_DIR:-$root/build}}
if ! build=$(cd "$build" 2>/dev/null && pwd) || [ ! -d "$build/src/main" ]; then
  echo "check-docs: no build folder with src/main/ at '${1:-${TEZ_BUILD_DIR:-$root/build}}'" >&2
  exit 2
fi
seconds=${TEZ_DOCS_SECONDS:-120}
case "$seconds" in
  '' | *[!0-9]* | 0) echo "check-docs: TEZ_DOCS_SECONDS must be a positive whole number" >&2; exit 2 ;;
esac

ci_runs_itself=("bash scripts/run.sh" "bash scripts/test.sh" "bash .ci/run")

pages=("$root/README.md")
for page in "$root"/docs/*.md; do
  [ -f "$page" ] && pages+=("$page")
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# blocks PAGE: "<block>\t<line>\t<command>" for every command line of the page's ```sh blocks.
blocks() {
  awk '
    /^```sh[[:space:]]*$/ { inside = 1; block++; next }
    inside && /^```/ { inside = 0; next }
    !inside { next }
    {
      line = $0
      if (pending != "") { sub(/^[[:space:]]+/, "", line); text = pending line } else { text = line; at = NR }
      if (text ~ /\\$/) { sub(/\\$/, "", text); pending = text; next }
      pending = ""
      trimmed = text
      sub(/^[[:space:]]+/, "", trimmed)
      if (trimmed == "" || trimmed ~ /^#/) next
      print block "\t" at "\t" trimmed
    }' "$1"
}

# run_block PAGE SCRATCH BLOCK RESULTS: runs one block as one shell session, as a reader who types
# it into one terminal (a server started with & is there for the next line), within the seconds
# of its lines, in a folder of its own beside the page's copy of the tree; the session's own jobs
# end with it. One line per command in RESULTS ("ok|failed|skipped\t<page>:<line>\t<note>\t
# <command>"), and the session's output of a failing command in RESULTS.<line>.
run_block() {
  local name=$1 scratch=$2 block=$3 results=$4 dir script lines=0 at cmd top skip state line_at secs
  local started=0 last= entry
  dir=$scratch/block$block
  script=$dir.sh
  mkdir -p "$dir" "$dir.home"
  # The block's folder reads the page's copy through links; what the block writes stays its own.
  for entry in "$scratch"/tree/* "$scratch"/tree/.[!.]*; do
    [ -e "$entry" ] && ln -s "$entry" "$dir/"
  done
  : > "$script"
  : > "$results"
  while IFS=$'\t' read -r _ at cmd; do
    skip=
    for top in "${ci_runs_itself[@]}"; do
      [ "$cmd" = "$top" ] && skip=1
    done
    if [ -n "$skip" ]; then
      printf 'echo "skipped %s 0" >&3\n' "$at" >> "$script"
      continue
    fi
    lines=$((lines + 1))
    # Each line is reported on fd 3 when it starts and when it ends; the first that fails ends
    # the session.
    printf 'echo "started %s $SECONDS" >&3\n%s\n' "$at" "$cmd" >> "$script"
    printf '__status=$?; [ $__status -eq 0 ] || { echo "exit %s $__status" >&3; exit 1; }\n' "$at" >> "$script"
    printf 'echo "ok %s $SECONDS" >&3\n' "$at" >> "$script"
  done < <(awk -F'\t' -v b="$block" '$1 == b' "$scratch/commands")
  printf 'for job in $(jobs -p); do kill "$job" 2> /dev/null; done\nwait\n' >> "$script"
  [ "$lines" -eq 0 ] && lines=1
  (
    cd "$dir" || exit 1
    unset TEZ_DATA_DIR TEZ_ASSET_DIR TEZ_ACCOUNT_PASSWORD TEZ_UPDATE_GOLDEN
    export HOME=$dir.home XDG_CACHE_HOME=$dir.home/.cache XDG_DATA_HOME=$dir.home/.local/share
    exec timeout -k 5 $((seconds * lines)) bash "$script" < /dev/null > "$dir.log" 2>&1 3> "$dir.status"
  )
  command_at() {
    awk -F'\t' -v b="$block" -v a="$1" '$1 == b && $2 == a { print $3 }' "$scratch/commands"
  }
  while read -r state line_at secs; do
    cmd=$(command_at "$line_at")
    case "$state" in
      skipped) printf 'skipped\t%s:%s\tCI runs it itself\t%s\n' "$name" "$line_at" "$cmd" >> "$results" ;;
      started) started=$secs last=$line_at ;;
      ok) printf 'ok\t%s:%s\t%s s\t%s\n' "$name" "$line_at" "$((secs - started))" "$cmd" >> "$results"; last= ;;
      exit)
        printf 'failed\t%s:%s\texit %s\t%s\n' "$name" "$line_at" "$secs" "$cmd" >> "$results"
        cp "$dir.log" "$results.$line_at"
        last=
        ;;
    esac
  done < "$dir.status"
  if [ -n "$last" ]; then
    printf 'failed\t%s:%s\tstill running when the block ran out of its %s s\t%s\n' "$name" "$last" \
      "$((seconds * lines))" "$(command_at "$last")" >> "$results"
    cp "$dir.log" "$results.$last"
  fi
}

# run_page PAGE RESULTS: runs the page's blocks side by side beside one scratch copy of the tree;
# RESULTS gets their lines in the page's order.
run_page() {
  local page=$1 results=$2 name scratch block pids=()
  name=${page#"$root"/}
  scratch=$work/$(echo "$name" | tr '/.' '__')
  mkdir -p "$scratch/tree"
  # The copy leaves out build folders and git's data: the given build folder stands in as build/.
  tar -C "$root" --exclude=./.git --exclude='./build' --exclude='./build-*' -cf - . | tar -C "$scratch/tree" -xf -
  ln -s "$build" "$scratch/tree/build"
  blocks "$page" > "$scratch/commands"
  for block in $(cut -f1 "$scratch/commands" | sort -nu); do
    run_block "$name" "$scratch" "$block" "$results.block$block" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid"
  done
  : > "$results"
  for block in $(cut -f1 "$scratch/commands" | sort -nu); do
    cat "$results.block$block" >> "$results"
    for failed in "$results.block$block".*; do
      [ -e "$failed" ] && mv "$failed" "$results.${failed##*.}"
    done
  done
}

# anchors PAGE: the anchors of the page's headings, as the web view makes them (lower case,
# punctuation dropped, spaces as hyphens).
anchors() {
  grep -E '^#+ ' "$1" | sed -E 's/^#+ +//' | tr '[:upper:]' '[:lower:]' |
    sed -E 's/[^[:alnum:] _-]//g; s/ /-/g'
}

# check_links PAGE: a line for each relative link of the page that leads to no file, or to no
# heading of the page it names.
check_links() {
  local page=$1 dir target file anchor
  dir=$(dirname "$page")
  grep -n -o '\]([^)]*)' "$page" | while IFS=: read -r at link; do
    target=${link#\](}
    target=${target%)}
    case "$target" in http://* | https://* | mailto:*) continue ;; esac
    file=${target%%#*} anchor=
    [ "$file" != "$target" ] && anchor=${target#*#}
    [ -z "$file" ] && file=$(basename "$page")
    if [ ! -e "$dir/$file" ]; then
      echo "${page#"$root"/}:$at: the link to $target leads to no file"
    elif [ -n "$anchor" ] && ! anchors "$dir/$file" | grep -qx -- "$anchor"; then
      echo "${page#"$root"/}:$at: the link to $target names no heading of $file"
    fi
  done
}

pids=()
for i in "${!pages[@]}"; do
  run_page "${pages[$i]}" "$work/results.$i" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid"
done

passed=0 failed=0 skipped=0
for i in "${!pages[@]}"; do
  while IFS=$'\t' read -r state where note cmd; do
    case "$state" in
      ok) passed=$((passed + 1)); echo "ok       $where ($note): $cmd" ;;
      skipped) skipped=$((skipped + 1)); echo "skipped  $where ($note): $cmd" ;;
      failed)
        failed=$((failed + 1))
        echo "FAILED   $where ($note): $cmd"
        tail -n 40 "$work/results.$i.${where##*:}" | sed 's/^/    /'
        ;;
    esac
  done < "$work/results.$i"
done

# Every page of docs/ is reached from the README, and no relative link is broken.
link_errors=$(
  for page in "${pages[@]}"; do
    check_links "$page"
  done
  for page in "${pages[@]:1}"; do
    grep -q "](docs/$(basename "$page"))" "$root/README.md" ||
      echo "README.md: no link to docs/$(basename "$page")"
  done
)
if [ -n "$link_errors" ]; then
  echo "$link_errors" | sed 's/^/FAILED   /'
  failed=$((failed + $(echo "$link_errors" | wc -l)))
else
  passed=$((passed + 1))
  echo "ok       the pages' relative links"
fi

echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
