#!/usr/bin/env bash
# Installs what is missing, builds, and runs the client's main job. Arguments go to tez-client.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dir=$(bash scripts/build.sh | tail -n 1)
exec "$dir/src/main/tez-client" "$@"
