#!/usr/bin/env bash
# Builds Melvarin with its tests and runs them all, headless.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-packages.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-tests
# The whole tree also builds with the optimizer on: some warnings (uninitialised values seen
# through inlining) show only there, and every warning is an error.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
