#!/usr/bin/env bash
# Runs one fuzz target for a while: scripts/fuzz.sh TARGET [SECONDS]
#   TARGET: registry_backup, settings_archive, ini_file, csv_reader or version_file (the files fuzz/<TARGET>_fuzz.cpp)
# Builds build/fuzz with clang and libFuzzer (installing clang when it is missing), starts from the
# seeds in fuzz/corpus/TARGET and leaves what it finds in build/fuzz/findings/TARGET. A crash found
# there belongs in fuzz/regressions/TARGET, where the normal tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?"say which target: registry_backup, settings_archive, ini_file, csv_reader or version_file"}
seconds=${2:-300}
scripts/deps.sh
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'ok installed'; then
    sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev >/dev/null
fi
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARSHFIELD_FUZZ=ON \
    -DMARSHFIELD_TESTS=OFF -DMARSHFIELD_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz --target "${target}_fuzz"
findings=build/fuzz/findings/$target
corpus=build/fuzz/corpus/$target
mkdir -p "$findings" "$corpus"
cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
[ -d fuzz/regressions/"$target" ] && cp -n fuzz/regressions/"$target"/* "$corpus"/ 2>/dev/null || true
export ASAN_OPTIONS=detect_leaks=1
exec build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -artifact_prefix="$findings/" "$corpus"
