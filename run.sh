#!/usr/bin/env bash
# Builds Melvarin and starts it. The data files lie beside the program (build/melvarin).
# Packages are installed with root rights (through sudo when needed); the program itself is
# built and started as the user who ran this script: started by root through sudo, as the
# user who called sudo, since a browser will not open the results page for root.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-packages.sh
as_user=()
if ((EUID == 0)) && [[ -n "${SUDO_USER:-}" && "$SUDO_USER" != root ]]; then
  as_user=(runuser -u "$SUDO_USER" --)
elif ((EUID == 0)); then
  echo "Melvarin runs as root here: a browser may refuse to open the results page." >&2
  echo "Start ./run.sh as the teacher's own user instead." >&2
fi
"${as_user[@]}" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
"${as_user[@]}" cmake --build build --target melvarin
exec "${as_user[@]}" ./build/melvarin
