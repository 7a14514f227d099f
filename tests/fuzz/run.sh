#!/bin/sh
# Usage: tests/fuzz/run.sh SECONDS
# Builds the libFuzzer targets with clang in a build directory of their own
# (RILMAVOS_FUZZ_BUILD, default build-fuzz in the source tree, so a cache made
# from another checkout is never picked up) and shares SECONDS among them.
# Each target starts from its corpus in the tree (tests/fuzz/corpus/TARGET) and
# leaves there what the run found, merged down to the fewest inputs that keep
# its coverage: commit it, and the next run starts where this one left off.
# Exits non-zero when a fuzzer finds a crash; the input is left in the build directory.
set -eu

seconds=${1:?usage: run.sh SECONDS}
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
build=${RILMAVOS_FUZZ_BUILD:-$source/build-fuzz}

# The targets, each with the longest input it is given: the INI reader alone on short
# files, the slot rules and the duel's party loader on a save file that may hold ten full
# slots, the network duel's decoders on a few frames, parties and all. A new target gets its
# name in this list, its cases below, a fuzz_NAME.cpp and a line in CMakeLists.txt.
targets="inifile savefile duelparty duelnet"
max_len() {
    case $1 in
        inifile) echo 512 ;;
        savefile | duelparty) echo 65536 ;;
        duelnet) echo 16384 ;;
    esac
}
# The words each target's inputs are made of.
dictionary() {
    case $1 in
        duelnet) echo "$here/duelnet.dict" ;;
        *) echo "$here/savefile.dict" ;;
    esac
}

cmake -S "$source" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DRILMAVOS_SANITIZE=ON -DRILMAVOS_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
# Split into words on purpose: one target name each.
cmake --build "$build" -j2 --target $(printf 'fuzz_%s ' $targets)

count=$(echo $targets | wc -w)
share=$((seconds / count))
[ "$share" -gt 0 ] || share=1
artifacts="$build/artifacts/"
mkdir -p "$artifacts"
# ASan's default quarantine of 256 MB keeps every input on fresh pages, and the page faults
# then cost more than the targets themselves; 32 MB still holds many inputs' worth of frees.
export ASAN_OPTIONS=quarantine_size_mb=32
export LSAN_OPTIONS=suppressions="$source/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for target in $targets; do
    fuzzer="$build/tests/fuzz/fuzz_$target"
    corpus="$here/corpus/$target"
    merged="$build/merged/$target"
    mkdir -p "$corpus"
    echo "fuzz_$target: $share seconds"
    "$fuzzer" \
      -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$target")" \
      -dict="$(dictionary "$target")" -artifact_prefix="$artifacts" -print_final_stats=1 \
      "$corpus" "$source/tests/data"
    rm -rf "$merged"
    mkdir -p "$merged"
    "$fuzzer" -merge=1 -max_len="$(max_len "$target")" -rss_limit_mb=2048 "$merged" "$corpus" 2>"$build/merge-$target.log"
    find "$corpus" -type f -delete
    find "$merged" -type f -exec cp -t "$corpus" {} +
    echo "fuzz_$target: corpus of $(ls "$corpus" | wc -l) inputs kept in tests/fuzz/corpus/$target"
done
