#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from .clang-format (Debian's clang-format), naming it.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.h' '*.cpp' | xargs -0 -P "$(nproc)" -n 100 clang-format --dry-run --Werror
echo "every C++ file of the tree is formatted"
