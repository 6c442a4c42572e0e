#!/usr/bin/env bash
# Makes the local service's keys in the given folder: a development CA, the
# server certificate it signs (127.0.0.1, the speed-test servers 127.0.0.2 to 127.0.0.5, ::1, localhost and the web service's
# name ws.morvane.test; and, for tests that move the service behind a link of network namespaces, the
# link's peer 10.77.0.1 with its speed-test servers 10.77.0.22 to 10.77.0.25; and 198.18.9.1, the
# "internet" of the multi-internet tests' two uplinks), the key with which
# clients encrypt passwords, and a second CA that signs nothing (for tests of
# an untrusted server). Keys stay in the build tree and are never committed.
set -euo pipefail

out=${1:?usage: make-dev-certs.sh <folder>}
mkdir -p "$out"
cd "$out"
umask 077

openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 3650 -keyout ca.key -out ca.pem \
  -subj "/CN=Morvane Development CA" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null

openssl req -newkey rsa:2048 -nodes -sha256 -keyout server.key -out server.csr -subj "/CN=localhost" 2>/dev/null
cat > server.ext <<'EXT'
basicConstraints=CA:FALSE
keyUsage=critical,digitalSignature,keyEncipherment
extendedKeyUsage=serverAuth
subjectAltName=IP:127.0.0.1,IP:127.0.0.2,IP:127.0.0.3,IP:127.0.0.4,IP:127.0.0.5,IP:::1,DNS:localhost,DNS:ws.morvane.test,IP:10.77.0.1,IP:10.77.0.22,IP:10.77.0.23,IP:10.77.0.24,IP:10.77.0.25,IP:198.18.9.1
EXT
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -sha256 -days 825 \
  -extfile server.ext -out server.pem 2>/dev/null
rm -f server.csr server.ext ca.srl

openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out login.key 2>/dev/null

openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 3650 -keyout untrusted-ca.key -out untrusted-ca.pem \
  -subj "/CN=Untrusted Test CA" -addext "basicConstraints=critical,CA:TRUE" 2>/dev/null

chmod 644 ca.pem server.pem untrusted-ca.pem
