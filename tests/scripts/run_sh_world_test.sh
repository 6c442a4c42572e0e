#!/usr/bin/env bash
# The world ./run.sh makes as root (scripts/world.sh), in namespaces of this test's own: the game
# namespace reaches the servers' network over two routers with the links' delays, finds its
# gateway, the target answers TCP 443 and DNS, the three resolvers rank by their delays, and the
# local service hands out the block of this world. With a PROGRAM, once the world holds, that
# program runs in the game namespace with the world described in MORVANE_WORLD_* variables and the
# data of the client's local service (with the world's block) in MORVANE_WORLD_DATA; its status is
# the test's.
# Usage: run_sh_world_test.sh SOURCE_DIR BUILD_DIR [PROGRAM [ARGUMENT...]]. Exits 77 (skipped)
# without root or namespaces.
set -euo pipefail
source_dir=$1
BUILD_DIR=$2  # scripts/world.sh starts its programs from there
export BUILD_DIR
shift 2
program=("$@")

if [[ $(id -u) -ne 0 ]]; then
  echo "skipped: the world's network namespaces need root"
  exit 77
fi
for tool in ip ping python3 socat; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing"
    exit 77
  fi
done
if [[ ! -c /dev/net/tun ]]; then
  echo "skipped: /dev/net/tun is missing"
  exit 77
fi

prefix=mvw$$
GAME_NETNS=$prefix-game
NET_NETNS=$prefix-net
HOP1_NETNS=$prefix-hop1
HOP2_NETNS=$prefix-hop2
echo_pids=()
work=$(mktemp -d)
cleanup() {
  local pid ns
  for pid in "${echo_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${echo_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  for ns in "$GAME_NETNS" "$NET_NETNS" "$HOP1_NETNS" "$HOP2_NETNS"; do
    ip netns delete "$ns" 2>/dev/null || true
  done
  rm -rf "/etc/netns/$GAME_NETNS" "$work"
}
trap cleanup EXIT
if ! ip netns add "$GAME_NETNS" 2>/dev/null; then
  echo "skipped: network namespaces cannot be made here"
  exit 77
fi
ip netns add "$NET_NETNS"
# As run.sh's game namespace: the client's latency probes use ping sockets, which a new namespace
# allows no group.
ip netns exec "$GAME_NETNS" sysctl -q -w net.ipv4.ping_group_range="0 2147483647"

cp -r "$source_dir/tools/devservice/data" "$work/data"
cd "$source_dir"
# shellcheck source=scripts/world.sh
source scripts/world.sh
make_world
world_data
start_world_service

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
in_game() { ip netns exec "$GAME_NETNS" "$@"; }

# The links come up when the link program has its devices: wait for the target's answer.
for _ in $(seq 100); do
  if in_game ping -c 1 -W 1 "$WORLD_TARGET" >/dev/null 2>&1; then break; fi
done

# Median round trip of ten pings, in ms; the lowest too (a delay can only add).
round_trips() {
  in_game ping -c 10 -i 0.05 -W 1 "$1" | python3 -c '
import re, statistics, sys
times = [float(t) for t in re.findall(r"time=([0-9.]+)", sys.stdin.read())]
print(f"{statistics.median(times):.1f} {min(times):.1f} {len(times)}" if times else "0 0 0")'
}
d=("${WORLD_DELAYS_MS[@]}")
# What a busy machine may add to a user-space link's round trip, in ms.
slack=6
check_round_trip() {  # name address expected_ms
  local median lowest count
  read -r median lowest count < <(round_trips "$2")
  echo "$1 $2: median $median ms, lowest $lowest ms over $count replies (expected $3 ms)"
  if ((count < 8)); then fail "$1 lost $((10 - count)) of 10 pings"; fi
  python3 -c "import sys; sys.exit(not ($lowest >= $3 - 0.5 and $median <= $3 + $slack))" ||
    fail "$1: round trip $median ms (lowest $lowest), expected $3 ms"
}
check_round_trip "gateway" 10.78.1.1 $((2 * d[0]))
check_round_trip "hop 2" 10.78.2.2 $((2 * (d[0] + d[1])))
check_round_trip "target" "$WORLD_TARGET" $((2 * (d[0] + d[1] + d[2])))

# The routers are real hops: each TTL ends at the next one.
for ttl in 1 2; do
  expected=$([[ $ttl == 1 ]] && echo 10.78.1.1 || echo 10.78.2.2)
  reply=$(in_game ping -c 1 -W 1 -t "$ttl" "$WORLD_TARGET" 2>&1 || true)
  [[ "$reply" == *"From $expected"*"exceeded"* ]] || fail "TTL $ttl did not end at $expected: $reply"
done

# The game namespace's default route names the gateway.
gateway=$(in_game ip route show default | awk '{print $3}')
[[ "$gateway" == 10.78.1.1 ]] || fail "default gateway is \"$gateway\""

in_game bash -c "exec 3<>/dev/tcp/$WORLD_TARGET/443" || fail "the target refuses TCP 443"

# Each resolver answers the scan's name after its own delay, so they rank in their order. The
# quickest of five answers in ms, or nothing; once the service answers at all.
query_ms() {
  in_game python3 - "$1" <<'PY'
import socket, struct, sys, time
name = b"".join(bytes([len(p)]) + p for p in b"speedtest.morvane.test".split(b".")) + b"\0"
best = None
with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
    s.settimeout(1)
    for n in range(5):
        query = struct.pack(">HHHHHH", n + 1, 0x0100, 1, 0, 0, 0) + name + struct.pack(">HH", 1, 1)
        start = time.perf_counter()
        s.sendto(query, (sys.argv[1], 53))
        try:
            while struct.unpack(">H", s.recv(512)[:2])[0] != n + 1:
                pass
        except socket.timeout:
            continue
        took = (time.perf_counter() - start) * 1000
        best = took if best is None else min(best, took)
print("" if best is None else round(best))
PY
}
for _ in $(seq 20); do
  [[ -n "$(query_ms "$WORLD_TARGET")" ]] && break
done
last=0
for entry in "$WORLD_TARGET=0" "${WORLD_RESOLVERS[@]}"; do
  address=${entry%=*}
  expected=$((2 * (d[0] + d[1] + d[2]) + ${entry#*=}))
  took=$(query_ms "$address")
  echo "resolver $address: ${took:-no answer} ms (expected $expected ms)"
  if [[ -z "$took" ]]; then
    fail "resolver $address does not answer"
  elif ((took < expected - 1 || took > expected + slack)); then
    fail "resolver $address took $took ms, expected $expected ms"
  elif ((took < last)); then
    fail "resolver $address answers before the one before it"
  fi
  last=${took:-0}
done
[[ "$(cat "/etc/netns/$GAME_NETNS/resolv.conf")" == "nameserver $WORLD_TARGET" ]] ||
  fail "the game namespace's resolver is not the target"

# The local service hands out this world's targets.
python3 - "$work/data/webapi/remote_config.json" "$WORLD_TARGET" "$WORLD_CLOUD" <<'PY' || fail "the block"
import json, sys
document = json.load(open(sys.argv[1]))
block = json.loads(next(e["value"] for e in document["data"] if e["key"] == "win_diagnostics_targets"))
assert block["internet_host"] == block["scan_target_host"] == block["route_probe_host"] == sys.argv[2], block
assert block["cloud_region_host"] == sys.argv[3], block
assert [r["addresses"][0] for r in block["dns_resolvers"]] == ["10.79.53.1", "10.79.53.2", "10.79.53.3"], block
assert block["speedtest_config_url"] == "https://%s:18443/speedtest/config.xml" % sys.argv[2], block
PY

if ((failures)); then
  exit 1
fi
echo "the world holds"
if ((${#program[@]})); then
  in_game env MORVANE_WORLD_TARGET="$WORLD_TARGET" MORVANE_WORLD_DELAYS_MS="${WORLD_DELAYS_MS[*]}" \
    MORVANE_WORLD_RATE_MBIT="$WORLD_RATE_MBIT" MORVANE_WORLD_RESOLVERS="${WORLD_RESOLVERS[*]}" \
    MORVANE_WORLD_DATA="$work/data" "${program[@]}"
fi
