#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (skipped when all are there).
set -euo pipefail
packages=(cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
          zlib1g-dev libssl-dev libcurl4-openssl-dev libboost-dev
          rapidjson-dev libsimdjson-dev  # only the JSON benchmarks, for comparison
          libpng-dev libjpeg62-turbo-dev)  # the texture codecs (PNG, JPG)
packages+=(libicu-dev)  # text elements of the UI texts
packages+=(libcairo2-dev pkg-config fonts-wqy-microhei)  # the picture backend: cairo (found by pkg-config), the CJK font it draws with
packages+=(ccache lld)  # the compiler cache and the faster linker (used when installed)
packages+=(clang-format python3)  # the format check and the statics check
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi
