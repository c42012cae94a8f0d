#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when some are missing.
# Installing needs root rights: taken through sudo when the script is not run as root.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev googletest poppler-utils chromium
          fonts-dejavu-core fonts-noto-core
          mdbtools mdbtools-dev cups printer-driver-cups-pdf libcups2-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0
echo "installing: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "Installing these packages needs root rights, and sudo is not installed." >&2
    echo "Run this once as root:  apt-get update && apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
