#!/usr/bin/env bash
# ./run.sh as root forwards the desktop browser's ports into the client's namespace: each port the
# client's sign-in listens on or sends the browser to (relay/sign_in_config.h) must be among them,
# or that page never loads under root.
#   run_sh_ports_test.sh PATH-OF-run.sh PATH-OF-sign_in_config.h
set -uo pipefail

run_sh=$1
config=$2
failures=0

# The forwarded ports: the BROWSER_PORTS array with the variables it names resolved.
declare -A value
while IFS='=' read -r name number; do
  value[$name]=$number
done < <(grep -oE '^[A-Z_]+_PORT=[0-9]+' "$run_sh")
list=$(grep -oE '^BROWSER_PORTS=\(.*\)' "$run_sh")
if [[ -z "$list" ]]; then
  echo "FAIL run.sh has no BROWSER_PORTS list"
  exit 1
fi
forwarded=()
for word in $(grep -oE '\$[A-Z_]+' <<<"$list" | tr -d '$'); do
  forwarded+=("${value[$word]:-unset:$word}")
done
# shellcheck disable=SC2016  # the loop's text as run.sh writes it
if ! grep -q 'for port in "${BROWSER_PORTS\[@\]}"' "$run_sh"; then
  echo "FAIL forward_browser_ports does not walk BROWSER_PORTS"
  failures=$((failures + 1))
fi

# What the client uses: its listening ports and the local service's port in its addresses.
wanted=$(grep -oE '(Port|PagePort) = [0-9]+' "$config" | grep -oE '[0-9]+'
         grep -oE '127\.0\.0\.1:[0-9]+' "$config" | cut -d: -f2)
while read -r port; do
  if [[ " ${forwarded[*]} " == *" $port "* ]]; then
    echo "ok   port $port is forwarded"
  else
    echo "FAIL port $port of the client's sign-in is not forwarded (run.sh forwards: ${forwarded[*]})"
    failures=$((failures + 1))
  fi
done < <(sort -u <<<"$wanted")
[[ $(wc -w <<<"$wanted") -ge 3 ]] || { echo "FAIL fewer ports than expected read from $config"; failures=$((failures + 1)); }
exit $((failures > 0))
