#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, then the libFuzzer targets' brief runs.
#   ./test.sh -L proxy                 passes options on to ctest (and skips the fuzzers)
#   MORVANE_SANITIZE=1 ./test.sh       the sanitizer build (ASan + UBSan) in build-asan, as CI runs it
#   MORVANE_SKIP_FUZZ=1 ./test.sh      without the fuzzers
#   BUILD_DIR=... CMAKE_ARGS=... JOBS=n ./test.sh   another build folder, more CMake options, n jobs
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/setup-deps.sh

# The compiler cache hits from a clone in any folder on this machine: paths are taken relative
# to the source root and the working directory is not hashed (the build's compiler launcher
# sets the same for builds started by hand).
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1

# clang 16 (from setup-deps) builds the libFuzzer targets, and the sanitizer build: one build
# then holds every test and the fuzzers, each library instrumented for both.
CLANG_CC=clang-16 CLANG_CXX=clang++-16
fuzz_here=0
[[ "${MORVANE_SKIP_FUZZ:-0}" != 1 && $# -eq 0 ]] && fuzz_here=1

JOBS=${JOBS:-$(nproc)}
if [[ "${MORVANE_SANITIZE:-0}" == 1 ]]; then
  BUILD_DIR=${BUILD_DIR:-build-asan}
  export CC=$CLANG_CC CXX=$CLANG_CXX
  CMAKE_ARGS="-DMORVANE_SANITIZE=ON -DMORVANE_FUZZ=ON -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Debug ${CMAKE_ARGS:-}"
fi
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja ${CMAKE_ARGS:-} >/dev/null
cmake --build "$BUILD_DIR" --parallel "$JOBS"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/$BUILD_DIR/test-runtime}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fuzz_label=()
[[ $fuzz_here == 1 ]] || fuzz_label=(-LE libfuzzer)
(cd "$BUILD_DIR" && ctest --output-on-failure --parallel "$JOBS" "${fuzz_label[@]}" "$@")

# The plain build has no fuzzers: a clang build of only them and the libraries they exercise
# (all instrumented), and a brief run of each from its committed seeds. Long runs:
# tests/fuzz/README.md.
if [[ $fuzz_here == 1 && "${MORVANE_SANITIZE:-0}" != 1 ]]; then
  FUZZ_DIR=build-fuzz
  CC=$CLANG_CC CXX=$CLANG_CXX cmake -S . -B "$FUZZ_DIR" -G Ninja -DMORVANE_FUZZ=ON -DMORVANE_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1" >/dev/null
  cmake --build "$FUZZ_DIR" --parallel "$JOBS" --target morvane_fuzzers
  (cd "$FUZZ_DIR" && ctest --output-on-failure --parallel "$JOBS" -L libfuzzer)
fi
