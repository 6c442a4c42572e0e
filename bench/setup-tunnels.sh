#!/usr/bin/env bash
# Installs the two user-space tunnels that morvane_packet_path_bench measures as yardsticks
# (fastd and OpenVPN), when missing. Only the benchmark needs them: the tests and
# scripts/setup-deps.sh never install them. Needs root (apt-get).
#   bench/setup-tunnels.sh
set -euo pipefail

missing=()
command -v fastd >/dev/null 2>&1 || missing+=(fastd)
command -v openvpn >/dev/null 2>&1 || missing+=(openvpn)
if [[ ${#missing[@]} -eq 0 ]]; then
  echo "[setup-tunnels] fastd and openvpn are installed"
  exit 0
fi
if [[ $(id -u) -ne 0 ]]; then
  echo "[setup-tunnels] installing ${missing[*]} needs root" >&2
  exit 1
fi
echo "[setup-tunnels] installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
