#!/usr/bin/env bash
# Makes the local service's update packages in the given folder from the
# update-signing keys: one signed with the trusted key, one signed with another
# key, and one altered after signing. A package is its payload followed by the
# DER signature of the payload's SHA-256, the signature's length (32-bit
# little-endian) and the magic "MVSG".
set -euo pipefail

keys=${1:?usage: make-update-packages.sh <keys folder> <folder>}
out=${2:?usage: make-update-packages.sh <keys folder> <folder>}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A stand-in installer: a script header and enough bytes to take several reads.
{
  printf '#!/bin/sh\necho "Morvane installer 5.21.0"\nexit 0\n'
  head -c 300000 /dev/zero | tr '\0' 'm'
} > "$work/payload"

sign() {  # <payload> <key> <package>
  openssl dgst -sha256 -sign "$2" -out "$work/sig" "$1"
  local length
  length=$(stat -c %s "$work/sig")
  {
    cat "$1" "$work/sig"
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((length & 255)) $(((length >> 8) & 255)) $(((length >> 16) & 255)) $(((length >> 24) & 255)))"
    printf 'MVSG'
  } > "$3"
}

sign "$work/payload" "$keys/signing.key" "$out/morvane-setup-5.21.0.exe"
sign "$work/payload" "$keys/other.key" "$out/morvane-setup-other-key.exe"
cp "$out/morvane-setup-5.21.0.exe" "$out/morvane-setup-altered.exe"
printf 'M' | dd of="$out/morvane-setup-altered.exe" bs=1 seek=20 conv=notrunc status=none
