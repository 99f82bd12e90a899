#!/usr/bin/env bash
# Installs what is missing, builds Marshfield (release) and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARSHFIELD_TESTS=OFF >/dev/null
cmake --build build/release --target marshfield
exec build/release/stage/bin/marshfield "$@"
