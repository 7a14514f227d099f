#!/bin/sh
# Usage: tests/fuzz/run.sh SECONDS
# Builds the libFuzzer targets with clang in a build directory of their own
# (RILMAVOS_FUZZ_BUILD, default build-fuzz in the source tree, so a cache made
# from another checkout is never picked up) and runs each for SECONDS.
# Exits non-zero when a fuzzer finds a crash; the input is left in the build directory.
set -eu

seconds=${1:?usage: run.sh SECONDS}
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
build=${RILMAVOS_FUZZ_BUILD:-$source/build-fuzz}

cmake -S "$source" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DRILMAVOS_SANITIZE=ON -DRILMAVOS_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target fuzz_savefile -j2

corpus="$build/corpus/savefile"
artifacts="$build/artifacts/"
mkdir -p "$corpus" "$artifacts"
LSAN_OPTIONS=suppressions="$source/tests/lsan.supp" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
"$build/tests/fuzz/fuzz_savefile" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -dict="$here/savefile.dict" -artifact_prefix="$artifacts" -print_final_stats=1 \
  "$corpus" "$source/tests/data"
