#!/usr/bin/env bash
# Builds the client and starts it. Arguments are passed to the client.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/setup-deps.sh

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target morvane

client=("$BUILD_DIR/bin/morvane" "$@")
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "${client[@]}"
fi
exec "${client[@]}"
