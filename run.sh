#!/usr/bin/env bash
# Builds the client and the local service, starts the service on 127.0.0.1 and
# the client against it. Arguments are passed to the client.
#
# As root, with network namespaces and /dev/net/tun, the client runs in a
# network namespace of its own ("morvane-game") whose traffic leaves through a
# TAP device; both kits run there: the frame-filter kit on that TAP device and
# the socket-filter kit capturing the namespace's processes, and the
# packet-redirection setting picks the one the client uses (MORVANE_KIT=frame
# or MORVANE_KIT=socket sets it; otherwise it stays as it is, "auto" at first:
# the service's default, the socket-filter kit). The local service runs there
# beside it on 127.0.0.1, but its bridges listen and relay in a third namespace
# ("morvane-net", 10.77.0.1), where echo servers stand for game servers
# (11.77.0.1) and a download source feeds the traffic shaper's checks. A second
# uplink, a veth pair to that namespace (uplink2, 198.18.2.2), gives
# multi-internet a second adapter: the client reaches the bridges over tap0 or,
# from uplink2's address, over uplink2, so a relayed connection crosses the
# uplink it was given.
# scripts/run-as-game.sh starts a program inside the game's namespace under a
# game's executable name.
# Otherwise the client runs on this machine's own network, without a kit.
set -euo pipefail
cd "$(dirname "$0")"

# Started with sudo, the set-up and the build stay the user's, so that a later start without root
# can use them.
as_user=()
if [[ $(id -u) -eq 0 && -n "${SUDO_USER:-}" && "$SUDO_USER" != root ]]; then
  as_user=(runuser -u "$SUDO_USER" --)
fi
"${as_user[@]}" bash scripts/setup-deps.sh

# The preset `default` (g++ in build/); MORVANE_PRESET=asan starts the test build's client instead
# (build-asan/, as ./test.sh made it), which CI does once its tests have built it.
PRESET=${MORVANE_PRESET:-default}
case "$PRESET" in
  default) BUILD_DIR=${BUILD_DIR:-build} ;;
  asan) BUILD_DIR=${BUILD_DIR:-build-asan} ;;
  *) echo "[run.sh] MORVANE_PRESET must be default or asan, not \"$PRESET\"" >&2; exit 2 ;;
esac
"${as_user[@]}" cmake --preset "$PRESET" -B "$BUILD_DIR" >/dev/null
"${as_user[@]}" cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target morvane morvane-devservice morvane-world-link morvane_devservice_certs

GAME_NETNS=morvane-game  # the client, the local service and the games
WIRE_NETNS=morvane-wire  # the wire side of the kit's adapter
NET_NETNS=morvane-net    # the game servers' network
GAME_SERVER=11.77.0.1
GAME_PORT=27015
DOWNLOAD_PORT=27080  # the download source: endless bytes to every TCP client
BRIDGES=10.77.0.1  # where the service's bridges listen, in the servers' network
UPLINK2=198.18.2.2  # the game namespace's second uplink, its peer 198.18.2.1 in the servers' network
# The world the client's diagnostics measure (as root): scripts/world.sh.
HOP1_NETNS=morvane-hop1
HOP2_NETNS=morvane-hop2
# shellcheck source=scripts/world.sh
source scripts/world.sh
SERVICE_PORT=18443  # the local service; the client's sign-in settings name it
SSO_REPLY_PORT=17860  # where the browser brings a Google or Discord sign-in back
RECAPTCHA_PAGE_PORT=17861  # the client's reCAPTCHA page for the e-mail sign-in
# What the desktop's browser must reach of the client's namespace (relay/sign_in_config.h names
# the same ports).
BROWSER_PORTS=("$SERVICE_PORT" "$SSO_REPLY_PORT" "$RECAPTCHA_PAGE_PORT")

service_pid=""
echo_pids=()  # and the forwarders of the browser's ports
work=""
netns_made=0
stop_all() {
  for pid in "${echo_pids[@]}" $service_pid; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid"
      wait "$pid" 2>/dev/null || true
    fi
  done
  if ((netns_made)); then
    remove_game_network
  fi
  if [[ -n "$work" ]]; then rm -rf "$work"; fi
}
trap stop_all EXIT

# Why the TAP backend cannot run here, or nothing when it can.
tap_backend_unavailable() {
  if [[ $(id -u) -ne 0 ]]; then echo "it needs root"; return; fi
  if ! command -v ip >/dev/null; then echo "ip (iproute2) is missing"; return; fi
  if [[ ! -c /dev/net/tun ]]; then echo "/dev/net/tun is missing"; return; fi
  if ! command -v socat >/dev/null; then echo "socat is missing"; return; fi
  if ! ip netns add morvane-probe-$$ 2>/dev/null; then echo "network namespaces cannot be made"; return; fi
  ip netns delete morvane-probe-$$
}

remove_game_network() {
  local ns pids
  for ns in "$GAME_NETNS" "$WIRE_NETNS" "$NET_NETNS" "$HOP1_NETNS" "$HOP2_NETNS"; do
    if [[ -e /var/run/netns/$ns ]]; then
      # Programs started there with scripts/run-as-game.sh would outlive their network.
      mapfile -t pids < <(ip netns pids "$ns" 2>/dev/null || true)
      if ((${#pids[@]})); then kill "${pids[@]}" 2>/dev/null || true; fi
      ip netns delete "$ns"
    fi
  done
  rm -rf "/etc/netns/$GAME_NETNS"
}

# Game namespace: tap0 (10.77.0.2 and 11.77.0.2), the kit's stack side. Wire namespace: vw0, the
# kit's wire side, paired with vp0 in the game servers' namespace (10.77.0.1 and 11.77.0.1).
# Second uplink: uplink2 in the game namespace, paired with uplink2p in the servers' namespace;
# what leaves from its address takes it (table 102) to the game servers and the bridges, the rest
# keeps to tap0.
make_game_network() {
  remove_game_network
  netns_made=1
  local step
  local steps=(
    "netns add $GAME_NETNS" "netns add $WIRE_NETNS" "netns add $NET_NETNS"
    "-n $GAME_NETNS link set lo up" "-n $WIRE_NETNS link set lo up" "-n $NET_NETNS link set lo up"
    "-n $GAME_NETNS tuntap add dev tap0 mode tap"
    "-n $GAME_NETNS link set tap0 address 02:77:00:00:00:02"
    "-n $GAME_NETNS addr add 10.77.0.2/24 dev tap0"
    "-n $GAME_NETNS addr add 11.77.0.2/24 dev tap0"
    "-n $GAME_NETNS link set tap0 up"
    "-n $WIRE_NETNS link add vw0 type veth peer name vp0 netns $NET_NETNS"
    "-n $WIRE_NETNS link set vw0 up"
    "-n $NET_NETNS link set vp0 address 02:77:00:00:00:01"
    "-n $NET_NETNS addr add 10.77.0.1/24 dev vp0"
    "-n $NET_NETNS addr add $GAME_SERVER/24 dev vp0"
    "-n $NET_NETNS link set vp0 up"
    "-n $GAME_NETNS link add uplink2 type veth peer name uplink2p netns $NET_NETNS"
    "-n $GAME_NETNS link set uplink2 address 02:4d:00:00:02:02"
    "-n $GAME_NETNS addr add $UPLINK2/24 dev uplink2"
    "-n $GAME_NETNS link set uplink2 up"
    "-n $NET_NETNS addr add ${UPLINK2%.*}.1/24 dev uplink2p"
    "-n $NET_NETNS link set uplink2p up"
    "-n $GAME_NETNS route add $GAME_SERVER/32 via ${UPLINK2%.*}.1 dev uplink2 table 102"
    "-n $GAME_NETNS route add $BRIDGES/32 via ${UPLINK2%.*}.1 dev uplink2 table 102"
    "-n $GAME_NETNS rule add from $UPLINK2 table 102"
  )
  for step in "${steps[@]}"; do
    # shellcheck disable=SC2086  # each step is a list of words without blanks of their own
    ip $step
  done
  # The client's latency probes use ping sockets, which a new namespace allows no group; this
  # namespace's setting alone changes, not the machine's.
  ip netns exec "$GAME_NETNS" sysctl -q -w net.ipv4.ping_group_range="0 2147483647"
}

# The local service's data with the game servers' network in Counter-Strike 2's rules: its
# IP group 1 (TCP) and datacenter fra1 (UDP, ports 27015-27050).
game_network_data() {
  cp -r tools/devservice/data "$work/data"
  python3 - "$work/data/world.json" "$GAME_SERVER" <<'EOF'
import ipaddress, json, sys
path, server = sys.argv[1], sys.argv[2]
subnet = str(ipaddress.ip_network(server + "/24", strict=False))
world = json.load(open(path))
next(g for g in world["ip_groups"] if g["id"] == 1)["subnets"].append(subnet)
next(d for d in world["datacenters"] if d["id"] == 101)["subnets"].append(subnet)
json.dump(world, open(path, "w"), indent=2)
EOF
}

# The client's settings database and its packet-redirection setting ("auto", "winpkf" for the
# frame-filter kit, "nfsdk" for the socket-filter kit), read and, with a value, written.
profile_db="${XDG_CONFIG_HOME:-$HOME/.config}/Morvane/storage.db"
redirection_setting() {
  (umask 077 && mkdir -p "$(dirname "$profile_db")" && python3 - "$profile_db" "$@") <<'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS packet_redirection__text (name TEXT, value TEXT)")
if len(sys.argv) > 2:
    db.execute("DELETE FROM packet_redirection__text WHERE name = 'method2'")
    db.execute("INSERT INTO packet_redirection__text VALUES ('method2', ?)", (sys.argv[2],))
    db.commit()
row = db.execute("SELECT value FROM packet_redirection__text WHERE name = 'method2'").fetchone()
print(row[0] if row else "auto")
EOF
}

# The installed games: the client's Steam scan starts from the registry's SteamPath, kept in its
# stand-in state beside the settings database. MORVANE_STEAM_FOLDER names a folder laid out as a
# Steam installation (config/libraryfolders.vdf naming the library folders, each with its
# steamapps/appmanifest_<id>.acf); by default the invoking user's own ~/.local/share/Steam or
# ~/.steam/steam, when there is one. Prints the folder.
steam_folder_setting() {
  local folder="${MORVANE_STEAM_FOLDER:-}" home candidate
  if [[ -z "$folder" ]]; then
    home=$(getent passwd "${SUDO_USER:-$(id -un)}" | cut -d: -f6)
    for candidate in "$home/.local/share/Steam" "$home/.steam/steam"; do
      if [[ -f "$candidate/config/libraryfolders.vdf" ]]; then folder=$candidate; break; fi
    done
  fi
  if [[ -z "$folder" ]]; then return; fi
  if ! folder=$(realpath -e -- "$folder"); then
    echo "[run.sh] MORVANE_STEAM_FOLDER: no such folder" >&2
    exit 2
  fi
  (umask 077 && mkdir -p "$(dirname "$profile_db")" &&
    python3 - "$(dirname "$profile_db")/platform-standin.json" "$folder") <<'EOF'
import base64, json, os, sys
path, folder = sys.argv[1], sys.argv[2]
state = json.load(open(path)) if os.path.exists(path) else {}
registry = state.setdefault("registry", {})
parts = ["HKEY_CURRENT_USER", "Software", "Valve", "Steam"]
for depth in range(2, len(parts) + 1):
    key = "\\".join(parts[:depth])
    registry.setdefault(key.lower(), {"path": key, "values": []})
steam = registry["\\".join(parts).lower()]
data = base64.b64encode((folder + "\0").encode("utf-16-le")).decode("ascii")
steam["values"] = [v for v in steam["values"] if v.get("name", "").lower() != "steampath"]
steam["values"].append({"name": "SteamPath", "type": 1, "data": data})
with open(path + ".new", "w") as out:
    json.dump(state, out, indent=4)
os.replace(path + ".new", path)
EOF
  echo "$folder"
}

# The desktop's browser, run as the user who started ./run.sh, lives on this machine's own network;
# the client runs as root in the game's namespace. Web addresses the client opens go to that user's
# browser outside the namespace, anything else to the system's opener.
# shellcheck disable=SC2016  # the opener's own "$1" and "$@" are written as they stand
browser_opener() {
  local opener="$work/bin/xdg-open" user_id
  user_id=$(id -u "$SUDO_USER")
  mkdir -p "$work/bin"
  {
    echo '#!/usr/bin/env bash'
    printf 'case "${1:-}" in\n  http://*|https://*)\n'
    printf '    exec nsenter --net=/proc/%q/ns/net -- runuser -u %q -- env XDG_RUNTIME_DIR=/run/user/%q' \
      "$$" "$SUDO_USER" "$user_id"
    printf ' DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/%q/bus /usr/bin/xdg-open "$1" ;;\n' "$user_id"
    echo '  *) exec /usr/bin/xdg-open "$@" ;;'
    echo 'esac'
  } >"$opener"
  chmod 755 "$work/bin" "$opener"
  echo "$work/bin"
}

# The browser's ports on this machine's loopback lead to the namespace's loopback, so that the
# browser outside reaches the service, the sign-in's reply and the reCAPTCHA page; nothing listens
# beyond loopback.
forward_browser_ports() {
  local port pid
  for port in "${BROWSER_PORTS[@]}"; do
    socat "TCP-LISTEN:$port,bind=127.0.0.1,reuseaddr,fork" \
      "EXEC:ip netns exec $GAME_NETNS socat STDIO TCP\:127.0.0.1\:$port" &
    pid=$!
    echo_pids+=("$pid")
    sleep 0.2
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "[run.sh] 127.0.0.1:$port is taken on this machine: the browser cannot reach the client's" \
        "port $port in $GAME_NETNS" >&2
    fi
  done
}

service=("$BUILD_DIR/tools/devservice/morvane-devservice" --cert-dir "$BUILD_DIR/devservice-certs"
  --listen 127.0.0.1 --port "$SERVICE_PORT")
client=("$BUILD_DIR/bin/morvane" "$@")

why_not=$(tap_backend_unavailable)
if [[ -z "$why_not" ]]; then
  work=$(mktemp -d)
  exec 9>/run/lock/morvane-run.lock
  if ! flock -n 9; then
    echo "[run.sh] another ./run.sh as root holds the game network; stop it first" >&2
    exit 1
  fi
  make_game_network
  make_world
  game_network_data
  world_data
  start_world_service
  print_world
  service=(ip netns exec "$GAME_NETNS" "${service[@]}" --data-dir "$work/data" --allow-destination "$GAME_SERVER/24"
    --bridge-address "$BRIDGES" --bridge-netns "/var/run/netns/$NET_NETNS")
  for protocol in TCP UDP; do
    ip netns exec "$NET_NETNS" socat "$protocol-LISTEN:$GAME_PORT,bind=$GAME_SERVER,reuseaddr,fork" PIPE &
    echo_pids+=($!)
  done
  ip netns exec "$NET_NETNS" socat -U "TCP-LISTEN:$DOWNLOAD_PORT,bind=$GAME_SERVER,reuseaddr,fork" OPEN:/dev/zero &
  echo_pids+=($!)
  forward_browser_ports
  client_env=(MORVANE_TAP_ADAPTER="tap0 /var/run/netns/$WIRE_NETNS vw0" MORVANE_SOCKET_FILTER_KIT=capture)
  if ((${#as_user[@]})); then
    client_env+=(PATH="$(browser_opener):$PATH")
  fi
  client=(ip netns exec "$GAME_NETNS" env "${client_env[@]}" "${client[@]}")
  case "${MORVANE_KIT:-}" in
    "") setting=$(redirection_setting) ;;
    frame) setting=$(redirection_setting winpkf) ;;
    socket) setting=$(redirection_setting nfsdk) ;;
    *) echo "[run.sh] MORVANE_KIT must be frame or socket, not \"$MORVANE_KIT\"" >&2; exit 2 ;;
  esac
  case "$setting" in
    winpkf) kit="frame-filter kit (TAP backend on tap0)" ;;
    nfsdk) kit="socket-filter kit (capture of the namespace's processes)" ;;
    *) kit="socket-filter kit, the service's default (capture of the namespace's processes)" ;;
  esac
  echo "[run.sh] Kit in use: $kit, in network namespace $GAME_NETNS (packet-redirection setting" \
    "\"$setting\"; MORVANE_KIT=frame or MORVANE_KIT=socket switches); start games there with" \
    "scripts/run-as-game.sh, e.g. scripts/run-as-game.sh cs2.exe -- socat - UDP:$GAME_SERVER:$GAME_PORT" \
    "(an echo server answers there; TCP port $DOWNLOAD_PORT sends endless bytes, e.g. for a download the" \
    "traffic shaper limits: scripts/run-as-game.sh dl.exe -- socat -u TCP:$GAME_SERVER:$DOWNLOAD_PORT STDOUT)," \
    "and the bridges listen on $BRIDGES in $NET_NETNS; multi-internet lists tap0 and a second uplink," \
    "uplink2 ($UPLINK2), and relays over the one it chooses"
else
  service+=(--data-dir tools/devservice/data)
  echo "[run.sh] Kit in use: none ($why_not for the kits' network namespace); no game's traffic is captured"
  # The machine's own resolver is outside what the client may measure here: its DNS test's system
  # row asks the local service's resolver instead.
  work=$(mktemp -d)
  echo "nameserver 127.0.0.1" >"$work/resolv.conf"
  client+=(--resolv-conf "$work/resolv.conf")
  echo "[run.sh] Without root the Network Analyzer measures loopback: the Gateway card finds no gateway," \
    "and the scan's hops, resolvers and speeds are this machine's own (see the README)"
fi
echo "[run.sh] Signing in with Google or Discord opens the local service's pages in your browser," \
  "which warns about their certificate: it comes from the development CA" \
  "$BUILD_DIR/devservice-certs/ca.pem; accept the warning (or trust that CA in the browser alone)." \
  "Nothing is added to this machine's trust."

steam_folder=$(steam_folder_setting)
if [[ -n "$steam_folder" ]]; then
  echo "[run.sh] Installed games: the library scans the Steam folder $steam_folder" \
    "(MORVANE_STEAM_FOLDER names another)"
else
  echo "[run.sh] Installed games: no Steam folder found; MORVANE_STEAM_FOLDER names one for the library's scan"
fi

"${service[@]}" &
service_pid=$!

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  xvfb-run -a -s "-screen 0 1600x1000x24" "${client[@]}"
else
  "${client[@]}"
fi
