#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests), and runs the client's main job
# (start-up against the local stand-in servers, up to the Login scene). Arguments go to
# tez-client: `battle ...` plays a battle.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dir=$(bash scripts/build.sh --target tez-client | tail -n 1)
exec "$dir/src/main/tez-client" "$@"
