#!/usr/bin/env bash
# Installs the reference tools that morvane_probe_accuracy_bench measures the client's probes
# against (ping, mtr and dig), when missing. Needs root (apt-get).
#   bench/setup-probe-tools.sh
exec bash "$(dirname "$0")/install-missing.sh" setup-probe-tools ping=iputils-ping mtr=mtr-tiny dig=bind9-dnsutils
