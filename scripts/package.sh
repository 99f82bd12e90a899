#!/usr/bin/env bash
# Installs what is missing, builds Marshfield and makes its Debian package:
#   scripts/package.sh [BUILD_DIR]   (default build/package, a release build)
# The package lands in BUILD_DIR as marshfield_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
dir=${1:-build/package}
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARSHFIELD_TESTS=OFF -DMARSHFIELD_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$dir" --target marshfield marshfield_browser marshfield_desktop_files marshfield_package_docs
rm -f "$dir"/marshfield_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/marshfield_*.deb
