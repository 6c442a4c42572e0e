#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Idempotent: when
# everything is present it returns at once without touching apt.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config git lld openssl
  clang-16 libclang-rt-16-dev lld-16 clang-format-16
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-charts-dev qt6-networkauth-dev
  qt6-5compat-dev qt6-svg-dev qt6-shadertools-dev libqt6sql6-sqlite libqt6opengl6-dev
  qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls
  qml6-module-qtquick-layouts qml6-module-qtquick-shapes qml6-module-qtquick-dialogs
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qt-labs-platform
  qml6-module-qt-labs-qmlmodels qml6-module-qtcharts qml6-module-qt5compat-graphicaleffects
  qml6-module-qttest qml6-module-qtqml-workerscript qml6-module-qtqml-models qml6-module-qtcore
  # The Quick Dialogs' own file dialog (the scanner's export) lists folders through it.
  qml6-module-qt-labs-folderlistmodel
  libboost1.81-dev libboost-program-options1.81-dev libboost-filesystem1.81-dev
  libboost-date-time1.81-dev libboost-container1.81-dev
  libfmt-dev libssl-dev libsqlite3-dev libgtest-dev libgmock-dev libsecret-1-dev
  dbus-daemon python3-dbus python3-gi
  xvfb xauth libgl1-mesa-dri libegl1 libxkbcommon-dev libxcb1-dev fontconfig iproute2
  python3-fontforge imagemagick librsvg2-bin xdotool qrencode socat x11-utils
  libxcb-randr0-dev libxcb-res0-dev
  # A real window manager for the window tests that need one (focus, stacking, fullscreen, a
  # drag's system move): tests/support/openbox_session.h starts it on a virtual X server of its own.
  openbox
  # Chinese text (the language list's names, the zh_CN and zh_TW catalogues): the interface's
  # faces have no CJK glyphs, so fontconfig's fallback takes Noto Sans CJK, simplified or
  # traditional by the text's language (56.5 MB to fetch, 91 MB installed, 3.7 s to unpack).
  fonts-noto-cjk
  # Arabic (the ar_SA catalogue): DejaVu shapes it in its regular and bold faces only, and its
  # extra-light face (which the interface's light text takes) shows every letter apart. Noto Sans
  # Arabic UI has no light face, so light text falls back to its regular one (1.4 MB to fetch).
  fonts-noto-ui-core
  # The packet-filter kit's Linux capture: an nftables table of its own and one xtables queue rule.
  nftables iptables
  # CI's second pass runs the privileged tests as a normal user over the same build
  # (scripts/as-newcomer.sh lets that user through the folders above the clone).
  acl
  # The world tests (tests/scripts/run_sh_world_test.sh) take ping's figures as the reference
  # the client's are held to; without it they skip, and a machine without ping is common.
  iputils-ping
  # The installed tree's desktop entry and AppStream metainfo are checked with their validators.
  desktop-file-utils appstream
)
# Some machines carry a nodejs build that bundles npm and conflicts with Debian's npm
# package: ask for either only when its command is missing.
command -v node >/dev/null || PACKAGES+=(nodejs)
command -v npm >/dev/null || PACKAGES+=(npm)

# The fonts and flags of the interface come from npm, pinned by the committed lock file.
install_npm_assets() {
  local root stamp lock_sum
  root=$(cd "$(dirname "$0")/.." && pwd)
  stamp="$root/node_modules/.morvane-lock.sha256"
  lock_sum=$(sha256sum "$root/package-lock.json" | cut -d' ' -f1)
  if [[ -f "$stamp" && "$(cat "$stamp")" == "$lock_sum" ]]; then
    return 0
  fi
  echo "[setup-deps] npm ci"
  (cd "$root" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  echo "$lock_sum" >"$stamp"
}

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  install_npm_assets
  exit 0
fi

echo "[setup-deps] installing: ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_npm_assets
