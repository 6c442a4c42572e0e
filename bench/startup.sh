#!/usr/bin/env bash
# Start-up of the client: from exec to the main window on screen (mapped, as xdotool sees
# it), median of RUNS starts under Xvfb, each with a fresh profile; then the resident
# memory 10 s after the window appeared. The local service runs beside it.
#   bench/startup.sh                 BUILD_DIR=build, RUNS=10
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
RUNS=${RUNS:-10}
PORT=${PORT:-18643}
work=$(mktemp -d)
service_pid=""
cleanup() {
  if [[ -n "$service_pid" ]]; then kill "$service_pid" 2>/dev/null || true; wait "$service_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

"$BUILD_DIR/tools/devservice/morvane-devservice" --data-dir tools/devservice/data \
  --cert-dir "$BUILD_DIR/devservice-certs" --listen 127.0.0.1 --port "$PORT" >"$work/service.log" 2>&1 &
service_pid=$!

xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  client=$1 work=$2 runs=$3
  times=()
  for i in $(seq "$runs"); do
    export HOME="$work/home$i" XDG_CONFIG_HOME="$work/home$i/.config" XDG_RUNTIME_DIR="$work/run$i"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    start=$(date +%s%N)
    "$client" >"$work/client$i.log" 2>&1 &
    pid=$!
    xdotool search --sync --onlyvisible --name "^Morvane$" >/dev/null
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
    if [[ $i -eq $runs ]]; then
      sleep 10
      rss=$(awk "/VmRSS/ {print \$2}" /proc/$pid/status)
    fi
    kill $pid; wait $pid 2>/dev/null || true
  done
  sorted=($(printf "%s\n" "${times[@]}" | sort -n))
  echo "start to window, ms: ${times[*]}"
  echo "median: ${sorted[$(( runs / 2 ))]} ms (goal below 1500)"
  echo "resident memory 10 s later: $(( rss / 1024 )) MB (goal below 200)"
' bench "$BUILD_DIR/bin/morvane" "$work" "$RUNS"
