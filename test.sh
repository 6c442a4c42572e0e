#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   BUILD_DIR=build-asan CMAKE_ARGS=-DMORVANE_SANITIZE=ON ./test.sh   runs them under the sanitizers
#   ./test.sh -L proxy                                              passes options on to ctest
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/setup-deps.sh

BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD_DIR" -G Ninja ${CMAKE_ARGS:-} >/dev/null
cmake --build "$BUILD_DIR" --parallel "$JOBS"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/$BUILD_DIR/test-runtime}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
(cd "$BUILD_DIR" && ctest --output-on-failure --parallel "$JOBS" "$@")

# The libFuzzer targets need clang; a brief run of each here, longer ones by hand.
if [[ "${MORVANE_SKIP_FUZZ:-0}" != 1 && $# -eq 0 ]] && command -v clang++ >/dev/null; then
  FUZZ_DIR=${BUILD_DIR}-fuzz
  CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DMORVANE_FUZZ=ON -DMORVANE_SANITIZE=ON >/dev/null
  cmake --build "$FUZZ_DIR" --parallel "$JOBS" --target model_proxy_rule_fuzzer proxy_frame_parser_libfuzzer \
    proxy_dns_message_libfuzzer
  (cd "$FUZZ_DIR" && ctest --output-on-failure -R 'fuzzer$')
fi
