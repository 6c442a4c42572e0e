#!/usr/bin/env bash
# Installs the two user-space tunnels that morvane_packet_path_bench measures as yardsticks
# (fastd and OpenVPN), when missing. Needs root (apt-get).
#   bench/setup-tunnels.sh
exec bash "$(dirname "$0")/install-missing.sh" setup-tunnels fastd=fastd openvpn=openvpn
