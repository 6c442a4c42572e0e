#!/usr/bin/env bash
# Installs the reference tools that morvane_probe_accuracy_bench measures the client's probes
# against (ping, mtr and dig), when missing. Only the benchmark needs them: the tests and
# scripts/setup-deps.sh never install them. Needs root (apt-get).
#   bench/setup-probe-tools.sh
set -euo pipefail

missing=()
command -v ping >/dev/null 2>&1 || missing+=(iputils-ping)
command -v mtr >/dev/null 2>&1 || missing+=(mtr-tiny)
command -v dig >/dev/null 2>&1 || missing+=(bind9-dnsutils)
if [[ ${#missing[@]} -eq 0 ]]; then
  echo "[setup-probe-tools] ping, mtr and dig are installed"
  exit 0
fi
if [[ $(id -u) -ne 0 ]]; then
  echo "[setup-probe-tools] installing ${missing[*]} needs root" >&2
  exit 1
fi
echo "[setup-probe-tools] installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
