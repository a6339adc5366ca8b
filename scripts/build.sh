#!/usr/bin/env bash
# Configures and builds into build/ (or build-asan/ with --sanitize). Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  shift
  dir=build-asan
  # Line tables only: the sanitizers' reports keep their file:line frames, while full debug
  # info made each test executable about 600 MB and the folder over 15 GB.
  args=(-DCMAKE_BUILD_TYPE=Debug -DTEZ_SANITIZE=ON -DTEZ_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS=-O1
        -DCMAKE_CXX_FLAGS_DEBUG=-g1)
fi
# The build's own output goes to stderr: callers keep only the folder's name from stdout, and a
# failing build must still show why.
cmake -S . -B "$dir" -G Ninja "${args[@]}" "$@" >&2
cmake --build "$dir" --parallel "$(nproc)" >&2
echo "$dir"
