#!/usr/bin/env bash
# Installs the Debian packages of the commands a benchmark measures against, when missing. Only
# the benchmarks need them: the tests and scripts/setup-deps.sh never install them. Needs root
# (apt-get) when something is missing.
#   bench/install-missing.sh TAG COMMAND=PACKAGE...
set -euo pipefail
tag=$1
shift
missing=()
commands=()
for pair in "$@"; do
  commands+=("${pair%%=*}")
  command -v "${pair%%=*}" >/dev/null 2>&1 || missing+=("${pair#*=}")
done
if [[ ${#missing[@]} -eq 0 ]]; then
  echo "[$tag] ${commands[*]} installed"
  exit 0
fi
if [[ $(id -u) -ne 0 ]]; then
  echo "[$tag] installing ${missing[*]} needs root" >&2
  exit 1
fi
echo "[$tag] installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
