#!/usr/bin/env bash
# Starts the local service and the client on a virtual screen of the given size and saves
# screenshots of the window to $BUILD_DIR/shots/.
#   scripts/screenshots.sh 1600x1000        (below 1920 wide: the compact window)
#   scripts/screenshots.sh 2560x1440        (1920 or wider: the full-size window)
# The client runs against a fresh profile in a temporary home; extra arguments go to it.
set -euo pipefail
cd "$(dirname "$0")/.."

SIZE=${1:-1600x1000}
shift || true
BUILD_DIR=${BUILD_DIR:-build}
SHOTS="$BUILD_DIR/shots"
# The client reaches its service (and tells whether it is online) at 127.0.0.1:18443, the address it
# is built for. The service and the client run in a network namespace of their own where one can be
# made (as root, or through a user namespace), so that a ./run.sh beside them keeps that port and
# nothing of theirs reaches it; elsewhere the port must be free on this machine.
PORT=18443
if [[ -z "${MORVANE_SHOTS_NETNS:-}" ]] && unshare -rn true 2>/dev/null; then
  exec env MORVANE_SHOTS_NETNS=1 unshare -rn bash -c 'ip link set lo up && exec "$@"' bash "$0" "$SIZE" "$@"
fi
if [[ -z "${MORVANE_SHOTS_NETNS:-}" ]] && ss -Hltn "sport = :$PORT" | grep -q .; then
  echo "[screenshots] 127.0.0.1:$PORT is taken and no network namespace can be made here: stop the" \
    "program on that port first" >&2
  exit 1
fi
mkdir -p "$SHOTS"

home=$(mktemp -d)
service_pid=""
cleanup() {
  if [[ -n "$service_pid" ]] && kill -0 "$service_pid" 2>/dev/null; then
    kill "$service_pid"
    wait "$service_pid" 2>/dev/null || true
  fi
  rm -rf "$home"
}
trap cleanup EXIT

"$BUILD_DIR/tools/devservice/morvane-devservice" \
  --data-dir tools/devservice/data --cert-dir "$BUILD_DIR/devservice-certs" --listen 127.0.0.1 --port "$PORT" \
  >"$home/service.log" 2>&1 &
service_pid=$!

export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Inside the virtual display: start the client, take a shot once it has drawn, then
# one more after the start-up animations, and end the client.
xvfb-run -a -s "-screen 0 ${SIZE}x24" bash -c '
  shots=$1 size=$2; shift 2
  "$@" >"$HOME/client.log" 2>&1 &
  client=$!
  sleep 4
  import -window root "$shots/start-$size.png"
  sleep 3
  import -window root "$shots/settled-$size.png"
  kill "$client" 2>/dev/null || true
  wait "$client" 2>/dev/null || true
' shots "$SHOTS" "$SIZE" "$BUILD_DIR/bin/morvane" "$@"
echo "[screenshots] saved to $SHOTS"
cp "$home/client.log" "$SHOTS/client-$SIZE.log" 2>/dev/null || true
