# shellcheck shell=bash disable=SC2154  # the caller sets work, BUILD_DIR and the namespaces' names
# The small internet of network namespaces that ./run.sh makes as root, for the client's
# diagnostics to measure; sourced by run.sh and by its test. The caller names the namespaces
# (GAME_NETNS, NET_NETNS, which exist already, and HOP1_NETNS, HOP2_NETNS, which this makes), the
# build (BUILD_DIR), a scratch folder (work, with the local service's data in $work/data), the
# bridges' address in NET_NETNS where the caller has bridges (BRIDGES, optional) and keeps the
# programs started here in echo_pids.

# The world the client's diagnostics measure: the game namespace's default route crosses two
# routers (namespaces that forward) to the servers' network, each link delayed in user space
# (morvane-world-link) and the last one rate-limited. The servers' network holds the target the
# scanner and the Internet card measure (ping, TCP 443, DNS), three resolvers that answer after
# delays of their own, the cloud card's host and the speed-test servers (a second local service
# there, for the speed test alone).
WORLD_DELAYS_MS=(2 5 8)  # one way: game to hop 1, hop 1 to hop 2, hop 2 to the servers' network
WORLD_RATE_MBIT=50       # the last link, both ways
WORLD_TARGET=10.77.0.22  # ping, TCP 443, DNS; the speed test's configuration
# The speed-test servers, in place of speedtest.json's 127.0.0.2 to 127.0.0.5 (the last one a
# server the test must never use).
WORLD_SPEEDTEST=(10.77.0.23 10.77.0.24 10.77.0.25 10.77.0.26)
WORLD_CLOUD=10.77.0.25   # the cloud card's host (TCP 443)
WORLD_RESOLVERS=(10.79.53.1=3 10.79.53.2=9 10.79.53.3=16)  # address=delay in ms
# The world's links, routers and addresses (see WORLD_* above): game world0 10.78.1.2 — hop 1
# (10.78.1.1, 10.78.2.1) — hop 2 (10.78.2.2, 10.78.3.1) — servers' network world9 10.78.3.2, the
# world's servers on its loopback device. The game namespace's system resolver is the target's.
make_world() {
  local step ns
  local steps=(
    "netns add $HOP1_NETNS" "netns add $HOP2_NETNS"
    "-n $GAME_NETNS tuntap add dev world0 mode tap"
    "-n $HOP1_NETNS tuntap add dev w1a mode tap" "-n $HOP1_NETNS tuntap add dev w1b mode tap"
    "-n $HOP2_NETNS tuntap add dev w2a mode tap" "-n $HOP2_NETNS tuntap add dev w2b mode tap"
    "-n $NET_NETNS tuntap add dev world9 mode tap"
    "-n $GAME_NETNS addr add 10.78.1.2/24 dev world0"
    "-n $HOP1_NETNS addr add 10.78.1.1/24 dev w1a" "-n $HOP1_NETNS addr add 10.78.2.1/24 dev w1b"
    "-n $HOP2_NETNS addr add 10.78.2.2/24 dev w2a" "-n $HOP2_NETNS addr add 10.78.3.1/24 dev w2b"
    "-n $NET_NETNS addr add 10.78.3.2/24 dev world9"
  )
  for step in "${steps[@]}"; do
    # shellcheck disable=SC2086  # each step is a list of words without blanks of their own
    ip $step
  done
  for ns in "$GAME_NETNS/world0" "$HOP1_NETNS/w1a" "$HOP1_NETNS/w1b" "$HOP2_NETNS/w2a" "$HOP2_NETNS/w2b" \
    "$NET_NETNS/world9"; do
    ip -n "${ns%/*}" link set lo up
    ip -n "${ns%/*}" link set "${ns#*/}" up
  done
  local address
  for address in "$WORLD_TARGET" "${WORLD_SPEEDTEST[@]}" "${WORLD_RESOLVERS[@]%=*}"; do
    ip -n "$NET_NETNS" addr add "$address/32" dev lo
  done
  steps=(
    "-n $GAME_NETNS route add default via 10.78.1.1 dev world0"
    "-n $HOP1_NETNS route add default via 10.78.2.2 dev w1b"
    "-n $HOP2_NETNS route add 10.78.1.0/24 via 10.78.2.1 dev w2a"
    "-n $HOP2_NETNS route add default via 10.78.3.2 dev w2b"
    "-n $NET_NETNS route add 10.78.0.0/16 via 10.78.3.1 dev world9"
  )
  for step in "${steps[@]}"; do
    # shellcheck disable=SC2086
    ip $step
  done
  # The world's servers share the /24 of the bridges (the service's certificate names them), which
  # the game namespace reaches over tap0: their own routes take the world's way, and so do the
  # bridges (BRIDGES, when the caller has them), so that a relayed game crosses the delays the
  # diagnostics measure. The game servers and the traffic no relay carries stay on tap0.
  for address in "$WORLD_TARGET" "${WORLD_SPEEDTEST[@]}" ${BRIDGES:+"$BRIDGES"}; do
    ip -n "$GAME_NETNS" route add "$address/32" via 10.78.1.1 dev world0
  done
  # The routers forward, and answer every probe that ends at them: a kernel's own limit on ICMP
  # errors would show a route trace losses the world's links never make.
  for ns in "$HOP1_NETNS" "$HOP2_NETNS"; do
    ip netns exec "$ns" sysctl -q -w net.ipv4.ip_forward=1 net.ipv4.icmp_ratelimit=0
  done
  mkdir -p "/etc/netns/$GAME_NETNS"
  echo "nameserver $WORLD_TARGET" >"/etc/netns/$GAME_NETNS/resolv.conf"
  "$BUILD_DIR/tools/devservice/morvane-world-link" \
    "$GAME_NETNS/world0=$HOP1_NETNS/w1a/${WORLD_DELAYS_MS[0]}" \
    "$HOP1_NETNS/w1b=$HOP2_NETNS/w2a/${WORLD_DELAYS_MS[1]}" \
    "$HOP2_NETNS/w2b=$NET_NETNS/world9/${WORLD_DELAYS_MS[2]}/$WORLD_RATE_MBIT" &
  echo_pids+=($!)
  # TCP 443 answers on every server of the world: the scanner's TCP probes, the cloud card, the
  # gateway finder's route probe.
  ip netns exec "$NET_NETNS" socat TCP-LISTEN:443,reuseaddr,fork EXEC:true &
  echo_pids+=($!)
}

# The world's own local service (the speed test's configuration and servers) and the block of
# targets the client's local service hands out for this world.
world_data() {
  cp -r tools/devservice/data "$work/world-data"
  python3 - "$work/world-data/speedtest.json" "${WORLD_SPEEDTEST[@]}" <<'PY'
import json, sys
path, addresses = sys.argv[1], sys.argv[2:]
document = json.load(open(path))
for server in (s for list_ in document["lists"] for s in list_ if "address" in s):
    server["address"] = addresses[int(server["address"].rsplit(".", 1)[1]) - 2]
json.dump(document, open(path, "w"), indent=2)
PY
  local resolvers
  resolvers=$(printf '%s\n' "${WORLD_RESOLVERS[@]}")
  python3 - "$work/data/webapi/remote_config.json" "$WORLD_TARGET" "$WORLD_CLOUD" "$resolvers" <<'PY'
import json, sys
path, target, cloud, resolvers = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4].split()
names = ["Near", "Middle", "Far"]
block = {
    "internet_host": target, "route_probe_host": target, "route_probe_port": 443,
    "scan_target_host": target, "scan_query_name": "speedtest.morvane.test", "tcp_port": 443,
    "dns_port": 53,
    "dns_resolvers": [{"name": "World resolver " + names[n % 3], "addresses": [r.split("=")[0]],
                       "location": "Servers' network"} for n, r in enumerate(resolvers)],
    "cloud_region_host": cloud,
    "speedtest_config_url": "https://%s:18443/speedtest/config.xml" % target,
    "speedtest_servers_url": "https://%s:18443/speedtest/servers.xml" % target,
    "speedtest_more_servers_url": "https://%s:18443/speedtest/servers-more.xml" % target,
}
document = json.load(open(path))
entry = next(e for e in document["data"] if e["key"] == "win_diagnostics_targets")
entry["value"] = json.dumps(block)
json.dump(document, open(path, "w"), indent=2)
PY
}

# The world's local service, in the servers' network: the speed test's configuration and servers,
# the target's DNS and the three resolvers.
start_world_service() {
  ip netns exec "$NET_NETNS" "$BUILD_DIR/tools/devservice/morvane-devservice" --cert-dir "$BUILD_DIR/devservice-certs" \
    --listen "$WORLD_TARGET" --port 18443 --data-dir "$work/world-data" --dns-port 53 \
    --world-resolver "$WORLD_TARGET=0" "${WORLD_RESOLVERS[@]/#/--world-resolver=}" >/dev/null &
  echo_pids+=($!)
}

# One block: the world the diagnostics measure.
print_world() {
  local d=("${WORLD_DELAYS_MS[@]}")
  echo "[run.sh] The world the Network Analyzer measures (round trips from $GAME_NETNS):"
  echo "[run.sh]   gateway (hop 1)   10.78.1.1   $((2 * d[0])) ms"
  echo "[run.sh]   hop 2             10.78.2.2   $((2 * (d[0] + d[1]))) ms"
  echo "[run.sh]   servers' network  10.78.3.2   $((2 * (d[0] + d[1] + d[2]))) ms, $WORLD_RATE_MBIT Mbit/s each way"
  echo "[run.sh]   target (Internet card, scan: ping, TCP 443, DNS, system resolver) $WORLD_TARGET"
  local r
  for r in "${WORLD_RESOLVERS[@]}"; do
    echo "[run.sh]   resolver ${r%=*}   $((2 * (d[0] + d[1] + d[2]) + ${r#*=})) ms"
  done
  echo "[run.sh]   cloud card $WORLD_CLOUD; speed-test servers ${WORLD_SPEEDTEST[*]:0:3}"
  if [[ -n "${BRIDGES:-}" ]]; then
    echo "[run.sh]   the service's bridges $BRIDGES (relayed games cross the same links)"
  fi
}

