#!/usr/bin/env bash
# Runs tests of an existing build as a normal user would: root starts it, the tests run as an
# unprivileged account (made on first use), with a clean environment, a home and a runtime
# directory of their own. A test that silently assumes root, CAP_SYS_NICE, CAP_NET_ADMIN,
# namespaces or /dev/net/tun fails here instead of on a newcomer's machine.
#   scripts/as-newcomer.sh                     the tests labelled `privileged`
#   scripts/as-newcomer.sh -R name             other options go to ctest (then no label is added)
#   MORVANE_NEWCOMER_NICE=5 scripts/as-newcomer.sh ...   under `nice -n 5` as well
#   BUILD_DIR=build-asan MORVANE_NEWCOMER=morvane-newcomer JOBS=n   (the defaults)
# The build folder is lent to the account for the run and handed back to its owner afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$root/${BUILD_DIR:-build-asan}" && pwd)
user=${MORVANE_NEWCOMER:-morvane-newcomer}
jobs=${JOBS:-$(nproc)}

if [[ $(id -u) -ne 0 ]]; then
  echo "[as-newcomer] already unprivileged: run ./test.sh ${*:--L privileged}" >&2
  exit 2
fi
if ! id -u "$user" >/dev/null 2>&1; then
  useradd --create-home --user-group --shell /usr/sbin/nologin "$user"
fi
home=$(getent passwd "$user" | cut -d: -f6)

owner=$(stat -c %u:%g "$build")
runtime=$(mktemp -d /tmp/morvane-newcomer-runtime.XXXXXX)
granted=()
restore() {
  chown -R "$owner" "$build"
  local dir
  for dir in "${granted[@]}"; do setfacl -x "u:$user" "$dir"; done
  rm -rf "$runtime"
}
trap restore EXIT

# Every folder above the sources and the build must let the account through (a clone under
# /root does not); it gets search rights there and nothing more, taken back afterwards.
for top in "$root" "$build"; do
  dir=$top
  while [[ "$dir" != / ]]; do
    dir=$(dirname "$dir")
    if ! runuser -u "$user" -- test -x "$dir"; then
      setfacl -m "u:$user:x" "$dir"
      granted+=("$dir")
    fi
  done
done
if ! runuser -u "$user" -- test -r "$root/CMakeLists.txt"; then
  echo "[as-newcomer] $user cannot read the sources in $root (cloned under a umask that keeps others out?)" >&2
  exit 2
fi
chown -R "$user:" "$build"
chown "$user:" "$runtime"
chmod 700 "$runtime"

args=("$@")
((${#args[@]})) || args=(-L privileged)
nice_cmd=()
[[ -z "${MORVANE_NEWCOMER_NICE:-}" ]] || nice_cmd=(nice -n "$MORVANE_NEWCOMER_NICE")

echo "[as-newcomer] as $user (uid $(id -u "$user")): ctest ${args[*]}"
cd "$build"
runuser -u "$user" -- env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$home" USER="$user" \
  LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
  "${nice_cmd[@]}" ctest --output-on-failure --parallel "$jobs" "${args[@]}"
