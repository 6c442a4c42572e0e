#!/usr/bin/env bash
# Writes the SHA-1 digests of the local service's server and CA certificates as
# the analytics client's default pins.
set -euo pipefail
certs=${1:?usage: make-pins.sh <cert folder> <header>}
header=${2:?usage: make-pins.sh <cert folder> <header>}
digest() { openssl x509 -noout -fingerprint -sha1 -in "$1" | sed 's/.*=//; s/://g'; }
{
  echo '#pragma once'
  echo "#define MORVANE_SERVICE_PIN_SERVER \"$(digest "$certs/server.pem")\""
  echo "#define MORVANE_SERVICE_PIN_CA \"$(digest "$certs/ca.pem")\""
} > "$header.tmp"
mv "$header.tmp" "$header"
