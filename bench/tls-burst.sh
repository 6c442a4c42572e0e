#!/usr/bin/env bash
# The local service's memory after bursts of TLS clients: starts morvane-devservice of BUILD_DIR
# on a free loopback port, sends ROUNDS bursts of CLIENTS simultaneous HTTPS clients (each a
# GET /ping, then gone) and prints the service's resident memory after the last one and its peak.
#   BUILD_DIR=build CLIENTS=2000 ROUNDS=3 bench/tls-burst.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
CLIENTS=${CLIENTS:-2000}
ROUNDS=${ROUNDS:-3}
ulimit -n "$(ulimit -Hn)"
work=$(mktemp -d)
trap 'kill "$service" 2>/dev/null || true; rm -rf "$work"' EXIT
"$BUILD_DIR/tools/devservice/morvane-devservice" --data-dir tools/devservice/data \
  --cert-dir "$BUILD_DIR/devservice-certs" --port 0 --dns-port 0 --ports-file "$work/ports.json" \
  >"$work/service.log" 2>&1 &
service=$!
for _ in $(seq 100); do [[ -s "$work/ports.json" ]] && break; sleep 0.1; done
port=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["web"])' "$work/ports.json")
python3 - "$port" "$BUILD_DIR/devservice-certs/ca.pem" "$CLIENTS" "$ROUNDS" <<'PY'
import asyncio, ssl, sys
port, ca, clients, rounds = int(sys.argv[1]), sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
context = ssl.create_default_context(cafile=ca)
async def one():
    try:
        reader, writer = await asyncio.wait_for(
            asyncio.open_connection("127.0.0.1", port, ssl=context, server_hostname="127.0.0.1"), 30)
        writer.write(b"GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")
        await writer.drain()
        await asyncio.wait_for(reader.read(), 30)
        writer.close()
        return 1
    except Exception:
        return 0
async def main():
    for round in range(rounds):
        answered = sum(await asyncio.gather(*[one() for _ in range(clients)]))
        print(f"burst {round + 1}: {answered} of {clients} answered", flush=True)
asyncio.run(main())
PY
sleep 2
grep -E 'VmRSS|VmHWM' "/proc/$service/status"
