#!/usr/bin/env bash
# Starts COMMAND as a game would run: under the executable name NAME, inside the
# network namespace whose traffic the client's kits capture while ./run.sh runs
# as root. The client knows a process by the file name of its
# executable, so the program is copied under NAME into a private folder and
# started from there; the copy goes when it ends.
#
#   scripts/run-as-game.sh NAME -- COMMAND [ARGUMENT...]
#   scripts/run-as-game.sh cs2.exe -- socat - UDP:11.77.0.1:27015
#
# MORVANE_GAME_NETNS names another namespace (default: morvane-game, ./run.sh's).
set -euo pipefail

netns=${MORVANE_GAME_NETNS:-morvane-game}
me=$(basename "$0")

fail() {
  echo "$me: $*" >&2
  exit 1
}

if [[ $# -lt 3 || $2 != "--" ]]; then
  echo "usage: $me NAME -- COMMAND [ARGUMENT...]" >&2
  exit 2
fi
name=$1
shift 2
if [[ -z "$name" || "$name" == */* || "$name" == "." || "$name" == ".." ]]; then
  fail "NAME must be a plain file name such as cs2.exe, not \"$name\""
fi

if [[ $(id -u) -ne 0 ]]; then
  fail "entering the network namespace $netns needs root; run it as root beside ./run.sh as root"
fi
command -v ip >/dev/null || fail "ip (iproute2) is missing: network namespaces cannot be entered"
if [[ ! -e /var/run/netns/$netns ]]; then
  fail "there is no network namespace $netns: start ./run.sh as root first; it makes the namespace" \
    "when it can run the kits there (its console line \"Kit in use\" says so)"
fi

program=$(type -P -- "$1") || fail "no such command: $1"
program=$(readlink -f -- "$program")
[[ -f "$program" && -x "$program" ]] || fail "$1 is not an executable file"
# A script's process is its interpreter's executable, which would carry the interpreter's name.
if [[ $(od -An -tx1 -N4 -- "$program" | tr -d ' \n') != 7f454c46 ]]; then
  fail "$1 is a script ($program): its process would be named after its interpreter;" \
    "start the interpreter under NAME instead ($me $name -- INTERPRETER $1 ...)"
fi
shift

dir=$(mktemp -d "${TMPDIR:-/tmp}/morvane-game.XXXXXX")
trap 'rm -rf "$dir"' EXIT
cp -- "$program" "$dir/$name"
chmod 700 "$dir/$name"

set +e
ip netns exec "$netns" "$dir/$name" "$@"
status=$?
set -e
exit "$status"
