#!/usr/bin/env bash
# Configures and builds into build/ (or build-asan/ with --sanitize). Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  shift
  dir=build-asan
  args=(-DCMAKE_BUILD_TYPE=Debug -DTEZ_SANITIZE=ON -DTEZ_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS=-O1)
fi
cmake -S . -B "$dir" -G Ninja "${args[@]}" "$@" > /dev/null
cmake --build "$dir" --parallel "$(nproc)"
echo "$dir"
