#!/usr/bin/env bash
# Builds the client and the local service, starts the service on 127.0.0.1 and
# the client against it. Arguments are passed to the client.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/setup-deps.sh

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target morvane morvane-devservice morvane_devservice_certs

service_pid=""
stop_service() {
  if [[ -n "$service_pid" ]] && kill -0 "$service_pid" 2>/dev/null; then
    kill "$service_pid"
    wait "$service_pid" 2>/dev/null || true
  fi
}
trap stop_service EXIT

"$BUILD_DIR/tools/devservice/morvane-devservice" \
  --data-dir tools/devservice/data --cert-dir "$BUILD_DIR/devservice-certs" --listen 127.0.0.1 --port 18443 &
service_pid=$!

client=("$BUILD_DIR/bin/morvane" "$@")
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  xvfb-run -a -s "-screen 0 1600x1000x24" "${client[@]}"
else
  "${client[@]}"
fi
