#!/usr/bin/env bash
# Installs what is missing, builds every test and runs them.
#  - build/asan: Debug with AddressSanitizer and UndefinedBehaviorSanitizer, for everything that
#    can run under them;
#  - build/plain: Debug without sanitizers, for the tests that drive Qt WebEngine (Chromium
#    cannot run inside an ASan process) and those of the installed program and its package.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMARSHFIELD_SANITIZE=ON >/dev/null
cmake --build build/asan
ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE plain

# Only what the browser and installation tests need is built here, and the Debian package the
# installation tests read.
cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMARSHFIELD_SANITIZE=OFF -DMARSHFIELD_BENCHMARKS=OFF >/dev/null
cmake --build build/plain --target tests_browser tests_install
scripts/package.sh build/plain
ctest --test-dir build/plain --output-on-failure -j "$jobs" -L plain
