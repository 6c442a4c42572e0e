#!/usr/bin/env bash
# scripts/run-as-game.sh: what it refuses, and a program it starts in a namespace under a game's name.
#   run_as_game_test.sh refusals|namespace PATH-OF-run-as-game.sh
set -uo pipefail

part=$1
script=$2
source "$(dirname "$0")/../support/expect.sh"
work=$(mktemp -d)
netns=""
cleanup() {
  if [[ -n "$netns" ]]; then ip netns delete "$netns" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

refusals() {
  expect "no separator" 2 "usage:" bash "$script" cs2.exe socat
  expect "no command" 2 "usage:" bash "$script" cs2.exe --
  expect "a path as name" 1 "plain file name" bash "$script" ../cs2.exe -- true
  if [[ $(id -u) -eq 0 ]]; then
    if command -v setpriv >/dev/null; then
      # A copy that the unprivileged user can read wherever the tree lies.
      chmod 755 "$work"
      install -m 755 "$script" "$work/run-as-game.sh"
      expect "not root" 1 "needs root" \
        setpriv --reuid=65534 --regid=65534 --clear-groups bash "$work/run-as-game.sh" cs2.exe -- true
    fi
    expect "no namespace" 1 "start ./run.sh as root first" \
      env MORVANE_GAME_NETNS="morvane-test-$$-absent" bash "$script" cs2.exe -- true
  else
    expect "not root" 1 "needs root" bash "$script" cs2.exe -- true
  fi
}

namespace() {
  if [[ $(id -u) -ne 0 ]] || ! command -v ip >/dev/null; then
    echo "SKIP: the game's namespace needs root and ip"
    exit 77
  fi
  netns="morvane-test-$$-game"
  if ! ip netns add "$netns" 2>/dev/null; then
    netns=""
    echo "SKIP: network namespaces cannot be made here"
    exit 77
  fi
  export MORVANE_GAME_NETNS=$netns

  printf '#!/bin/sh\ntrue\n' >"$work/game.sh"
  chmod +x "$work/game.sh"
  expect "a script" 1 "is a script" bash "$script" cs2.exe -- "$work/game.sh"
  expect "no such command" 1 "no such command" bash "$script" cs2.exe -- morvane-no-such-command

  # The started shell reports its own executable, kernel name and network namespace.
  local inside wanted
  inside=$(bash "$script" cs2.exe -- bash -c 'readlink /proc/$$/exe; cat /proc/$$/comm; readlink /proc/$$/ns/net')
  wanted=$(ip netns exec "$netns" readlink /proc/self/ns/net)
  mapfile -t lines <<<"$inside"
  if [[ "$(basename "${lines[0]:-}")" == cs2.exe && "${lines[1]:-}" == cs2.exe && "${lines[2]:-}" == "$wanted" &&
        "$wanted" != "$(readlink /proc/self/ns/net)" ]]; then
    echo "ok   named and placed"
  else
    echo "FAIL named and placed: got [$inside], namespace wanted $wanted"
    failures=$((failures + 1))
  fi
  if [[ -e "$(dirname "${lines[0]:-/}")" && "${lines[0]:-}" == */cs2.exe ]]; then
    echo "FAIL the copy outlived the program: ${lines[0]}"
    failures=$((failures + 1))
  fi
  expect "exit status passed on" 7 "" bash "$script" cs2.exe -- bash -c 'exit 7'
  # Arguments reach the program as given, blanks and all.
  # shellcheck disable=SC2016  # expanded by the started shell
  expect "arguments" 0 "a b|c" bash "$script" cs2.exe -- bash -c 'echo "$1|$2"' x "a b" c
}

"$part"
if ((failures)); then
  echo "$failures failed"
  exit 1
fi
