#!/usr/bin/env bash
# Configures and builds into build/ (or build-asan/ with --sanitize, build-programs/ with
# --programs: the programs alone, configured without tests and benchmarks). `--target NAME` (repeatable)
# builds only that target and what it needs; other arguments go to CMake's configure.
# Debug information is line tables only (-g1): enough for the sanitizers' and a debugger's
# file:line, and it compiles the heaviest files about a third faster than -g; add
# -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" for full debug information.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/ccache-env.sh
dir=build
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
if [ "${1:-}" = "--sanitize" ]; then
  shift
  dir=build-asan
  # Line tables only: the sanitizers' reports keep their file:line frames, while full debug
  # info made each test executable about 600 MB and the folder over 15 GB.
  # Built with clang, its libraries instrumented for coverage as well: the fuzz targets link in
  # the same folder (scripts/fuzz.sh), so CI compiles the libraries twice, not three times.
  args=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DTEZ_SANITIZE=ON -DTEZ_BUILD_FUZZ=ON
        -DTEZ_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS=-O1 -DCMAKE_CXX_FLAGS_DEBUG=-g1)
fi
if [ "${1:-}" = "--programs" ]; then
  shift
  dir=build-programs
  args+=(-DTEZ_BUILD_TESTS=OFF -DTEZ_BUILD_BENCH=OFF)
fi
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --target) targets+=(--target "$2"); shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
# The build's own output goes to stderr: callers keep only the folder's name from stdout, and a
# failing build must still show why.
cmake -S . -B "$dir" -G Ninja "${args[@]}" >&2
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}" >&2
echo "$dir"
