#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing need. Silent and quick when they are
# all there, since every make target runs it first.
set -euo pipefail

packages=(
    make g++ cmake ninja-build
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev zlib1g-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
    # Further packages a make target needs only for itself (clang-14 for `make clang`).
    "$@"
)

# One query for all of them; a package dpkg has never heard of prints nothing and counts as missing.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
    awk '$2 == "install" && $3 == "ok" && $4 == "installed" { print $1 }' || true)

missing=()
for package in "${packages[@]}"; do
    if ! grep -qxF -- "$package" <<<"$installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

if ((EUID != 0)); then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "    sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi

echo "Installing missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
