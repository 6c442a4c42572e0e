#!/usr/bin/env bash
# `cmake --install` into a scratch prefix, then the installed tree as a desktop and a user meet it:
# moved elsewhere (nothing may point back into the build), its desktop entry and metainfo accepted
# by their validators, the icon the entry names in the hicolor theme at each size, no private key
# and nothing writable by others, and the installed client started: it prints its version, which
# the metainfo's newest release names with a valid date, and a short start trusts the CA of the
# tree it was started from and quits on SIGTERM with status 0.
# Usage: install_test.sh <build folder> <desktop id>
set -uo pipefail
build=${1:?usage: install_test.sh <build folder> <desktop id>}
id=${2:?usage: install_test.sh <build folder> <desktop id>}
source "$(dirname "$0")/../support/expect.sh"

scratch=$(mktemp -d)
client_pid=""
cleanup() {
  if [[ -n "$client_pid" ]] && kill -0 "$client_pid" 2>/dev/null; then kill -KILL "$client_pid"; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

if ! cmake --install "$build" --prefix "$scratch/installed" >"$scratch/install.log" 2>&1; then
  echo "FAIL cmake --install: $(cat "$scratch/install.log")"
  exit 1
fi
mv "$scratch/installed" "$scratch/moved"
prefix=$scratch/moved
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
client=$prefix/bin/morvane

expect "desktop entry validates" 0 "" desktop-file-validate "$entry"
expect "metainfo validates" 0 "Validation was successful" appstreamcli validate --no-net "$metainfo"
key() { sed -n "s/^$1=//p" "$entry"; }
expect "entry starts the installed program" 0 "" test -x "$prefix/bin/$(key Exec | cut -d' ' -f1)"
expect "entry names its own icon" 0 "$id" key Icon
expect "metainfo launches the entry" 0 "<launchable type=\"desktop-id\">$id.desktop</launchable>" cat "$metainfo"

# Every size the theme looks in, each picture of the size its folder says.
icon=$(key Icon)
for size in 16 22 24 32 48 64 128 256 512; do
  expect "icon ${size}x${size}" 0 "${size}x${size}" \
    identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
done
expect "scalable icon" 0 "<svg" cat "$prefix/share/icons/hicolor/scalable/apps/$icon.svg"

expect "no private key installed" 1 "" grep -rlIE -- "-----BEGIN [A-Z ]*PRIVATE KEY-----" "$prefix"
expect "nothing writable by others" 0 "" bash -c '! find "$1" -perm /022 ! -type l | grep .' _ "$prefix"

# The project's libraries come from the tree itself, whatever the build's search paths were.
expect "libraries come from the tree" 0 "" bash -c \
  '! env -u LD_LIBRARY_PATH ldd "$1" | grep -E "libmorvane|not found" | grep -v " => $2/"' _ "$client" "$prefix"
expect "libraries are the tree's own" 0 " => $prefix/" env -u LD_LIBRARY_PATH ldd "$client"

version=$(env -u LD_LIBRARY_PATH "$client" --version | sed -n '1s/^Morvane v\([^ ]*\).*/\1/p')
expect "installed client prints its version" 0 "" test -n "$version"
expect "metainfo's newest release is this version" 0 "<release version=\"$version\"" \
  sed -n '/<releases>/,/<\/release/p' "$metainfo"
# Its date: a day of the calendar, written as AppStream reads it (YYYY-MM-DD).
released=$(sed -n "s/.*<release version=\"$version\" date=\"\([^\"]*\)\".*/\1/p" "$metainfo")
expect "this version's release has a date" 0 "" bash -c '[[ "$1" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]]' _ "$released"
expect "the release date is a day of the calendar" 0 "$released" date -u -d "$released" +%F

# A short start in folders of its own, without a screen.
for sub in config runtime tmp work; do mkdir -p "$scratch/$sub"; done
chmod 700 "$scratch/runtime"
(cd "$scratch/work" && exec env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$scratch/config" \
  XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp" "$client" --logging >"$scratch/client.out" 2>&1) &
client_pid=$!
log=$scratch/work/client.log
# Started: the quit signals are answered once the library's version is logged.
started() { grep -q "libmorvane version:" "$log" 2>/dev/null; }
for ((tries = 0; tries < 1200; tries++)); do
  if started || ! kill -0 "$client_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
expect "installed client starts" 0 "" started
expect "trusts the installed tree's CA" 0 \
  "Trusting the service's CA from $prefix/share/morvane/service-ca.pem" cat "$log"
kill -TERM "$client_pid" 2>/dev/null
wait "$client_pid"
status=$?
client_pid=""
expect "quits on SIGTERM with status 0" 0 "" test "$status" -eq 0
if ((failures)); then
  echo "--- client output:"; cat "$scratch/client.out"
  echo "--- client.log:"; tail -n 40 "$log" 2>/dev/null
fi
exit $((failures > 0))
