#!/usr/bin/env bash
# Builds Melvarin with its tests and runs them all, headless.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-packages.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-tests
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
