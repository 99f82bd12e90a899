#!/usr/bin/env bash
# Installs the Debian packages Marshfield needs to build, run and test.
# Quiet and quick when everything is already present.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-webengine-dev qt6-pdf-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n libgl-dev
    libtinyxml2-dev libsqlite3-dev libzip-dev libcurl4-openssl-dev libssl-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth openbox imagemagick poppler-utils xsltproc fonts-dejavu-core python3 openssl
    dpkg-dev desktop-file-utils appstream man-db lintian
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo to add: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
