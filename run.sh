#!/usr/bin/env bash
# Builds Melvarin and starts it. The data files lie beside the program (build/melvarin).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target melvarin
exec ./build/melvarin
