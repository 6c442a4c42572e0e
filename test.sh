#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, the libFuzzer targets' brief runs among
# them. One build serves every test: clang 16 with the sanitizers (ASan + UBSan) and libFuzzer's
# instrumentation, in build-asan; CI runs this same command. (./run.sh builds the client with g++
# in build/.)
#   ./test.sh -L proxy                 passes options on to ctest (and skips the fuzzers)
#   MORVANE_SKIP_FUZZ=1 ./test.sh      without the fuzzers' runs
#   BUILD_DIR=... CMAKE_ARGS=... JOBS=n ./test.sh   another build folder, more CMake options, n jobs
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/setup-deps.sh

# The compiler cache hits from a clone in any folder on this machine: paths are taken relative
# to the source root and the working directory is not hashed (the build's compiler launcher
# sets the same for builds started by hand).
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
# The embedded resources carry no file times (nothing reads them), so a fresh clone's generated
# resource sources are the same as the last build's and their compiles hit the cache as well.
export QT_RCC_SOURCE_DATE_OVERRIDE=1

# The preset `asan` (CMakePresets.json): clang 16 (from setup-deps), whose UBSan reaches coroutine
# frames, and one build that holds every test and the fuzzers, each library instrumented for both.
fuzz_label=()
[[ "${MORVANE_SKIP_FUZZ:-0}" != 1 && $# -eq 0 ]] || fuzz_label=(-LE libfuzzer)

JOBS=${JOBS:-$(nproc)}
BUILD_DIR=${BUILD_DIR:-build-asan}
cmake --preset asan -B "$BUILD_DIR" ${CMAKE_ARGS:-} >/dev/null
cmake --build "$BUILD_DIR" --parallel "$JOBS"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/$BUILD_DIR/test-runtime}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
(cd "$BUILD_DIR" && ctest --output-on-failure --parallel "$JOBS" "${fuzz_label[@]}" "$@")
